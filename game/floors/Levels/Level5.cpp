// "Floor 6": a column of small platforms leads up into a narrow gap between
// two wide platforms, with a spike on each edge of the gap.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level5Record() {
    LevelRecord r = climbLevel(5);
    r.dispatchWaitMs = 300;
    r.start = {45, 500};
    r.respawn = {45, 490};
    r.gateCentre = {270, 70};
    r.objects = join({
        {
            platform("platform1", {250, 50}, {325, 115}),
            strip("platform1U", {250, 1}, {325, 140}),
            platform("platform2", {250, 50}, {-5, 115}),
            strip("platform2U", {250, 1}, {-5, 140}),
        },
        platformWithStrip("platform3", {10, 10}, {160, 450}),
        platformWithStrip("platform4", {10, 10}, {160, 400}),
        platformWithStrip("platform5", {10, 10}, {160, 350}),
        platformWithStrip("platform6", {10, 10}, {160, 300}),
        platformWithStrip("platform7", {10, 10}, {160, 250}),
        platformWithStrip("platform8", {10, 10}, {160, 200}),
        platformWithStrip("platform9", {10, 10}, {160, 140}),
        gate(*r.gateCentre, FirstPost::Right),
        {
            spike("spike2", {10, 3}, {125, 100}),
            spike("spike3", {10, 3}, {195, 100}),
        },
    });
    r.diamond = {40, 30};
    return r;
}

}  // namespace game
