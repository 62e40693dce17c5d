// "Floor 16": a zig-zag ladder of small platforms up to a short one under
// the gate, with a few spikes on the walls and one on a rung.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level15Record() {
    LevelRecord r = climbLevel(15);
    r.start = {160, 500};
    r.respawn = {160, 490};
    r.gateCentre = {150, 55};
    r.objects = join({
        {
            spike("spike", {10, 3}, {190, 203}),
            spike("spike2", {10, 3}, {20, 250}),
            spike("spike3", {10, 3}, {300, 300}),
            spike("spike4", {10, 3}, {300, 150}),
        },
        platformWithStrip("platform1", {70, 10}, {230, 450}),
        platformWithStrip("platform3", {70, 10}, {150, 400}),
        platformWithStrip("platform4", {70, 10}, {80, 350}),
        platformWithStrip("platform5", {70, 10}, {150, 300}),
        platformWithStrip("platform6", {70, 10}, {230, 250}),
        platformWithStrip("platform7", {70, 10}, {150, 200}),
        platformWithStrip("platform8", {70, 10}, {80, 150}),
        platformWithStrip("platform9", {70, 10}, {150, 100}),
        gate(*r.gateCentre, FirstPost::Left),
        platformWithStrip("platform2", {40, 10}, {150, 75}),
    });
    r.diamond = {205, 240};
    return r;
}

}  // namespace game
