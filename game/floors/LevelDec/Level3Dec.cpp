// "Floor -2": the shelves, spikes and diamond of "Floor 4" played from the
// top down, to a gate on the ground.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level3DecRecord() {
    LevelRecord r = descendLevel(3);
    r.dispatchWaitMs = 300;
    r.start = {285, 70};
    r.respawn = {265, 72};
    r.gateCentre = {270, 470};
    r.objects = join({
        platformWithStrip("platform1", {250, 50}, {200, 100}),
        platformWithStrip("platform2", {250, 50}, {200, 400}),
        platformWithStrip("platform3", {250, 50}, {120, 250}),
        gate(*r.gateCentre, FirstPost::Right),
        {
            spike("spike2", {10, 3}, {70, 80}),
            spike("spike3", {10, 3}, {250, 230}),
            spike("spike4", {10, 3}, {70, 380}),
        },
    });
    r.diamond = {20, 300};
    return r;
}

}  // namespace game
