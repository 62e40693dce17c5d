// "Floor 4": three wide platforms reaching alternately from the right and the
// left wall, each with its underside strip.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level3Record() {
    LevelRecord r = climbLevel(3);
    r.dispatchWaitMs = 300;
    r.start = {285, 500};
    r.respawn = {265, 490};
    r.gateCentre = {270, 55};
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
