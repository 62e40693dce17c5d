// "Floor 10": two wide platforms with a gap between them, as on "Floor 6",
// small platforms zigzagging up to the gap, and spikes lining both side walls. The
// last floor of the first world: its gate fades the music.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level9Record() {
    LevelRecord r = climbLevel(9);
    r.dispatchWaitMs = 300;
    r.start = {60, 500};
    r.respawn = {45, 490};
    r.gateCentre = {270, 70};
    r.objects = join({
        {
            platform("platform1", {250, 50}, {325, 115}),
            strip("platform1U", {250, 1}, {325, 140}),
            platform("platform2", {250, 50}, {-5, 115}),
            strip("platform2U", {250, 1}, {-5, 140}),
        },
        platformWithStrip("platform3", {10, 10}, {240, 450}),
        platformWithStrip("platform4", {10, 10}, {160, 400}),
        platformWithStrip("platform5", {10, 10}, {80, 350}),
        platformWithStrip("platform6", {10, 10}, {160, 300}),
        platformWithStrip("platform7", {10, 10}, {240, 250}),
        platformWithStrip("platform8", {10, 10}, {160, 200}),
        platformWithStrip("platform9", {10, 10}, {160, 140}),
        gate(*r.gateCentre, FirstPost::Right),
        {
            spike("spike2", {10, 3}, {125, 95}),
            spike("spike3", {10, 3}, {195, 95}),
            spike("spike4", {10, 3}, {20, 300}),
            spike("spike5", {10, 3}, {300, 300}),
            spike("spike6", {10, 3}, {20, 250}),
            spike("spike7", {10, 3}, {300, 250}),
            spike("spike8", {10, 3}, {20, 200}),
            spike("spike9", {10, 3}, {300, 200}),
            spike("spike10", {10, 3}, {20, 150}),
            spike("spike11", {10, 3}, {300, 150}),
            spike("spike12", {10, 3}, {20, 350}),
            spike("spike13", {10, 3}, {300, 350}),
            spike("spike14", {10, 3}, {20, 400}),
            spike("spike15", {10, 3}, {300, 400}),
            spike("spike16", {10, 3}, {20, 450}),
            spike("spike17", {10, 3}, {300, 450}),
        },
    });
    r.diamond = {160, 180};
    return r;
}

}  // namespace game
