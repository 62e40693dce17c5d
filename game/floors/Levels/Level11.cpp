// "Floor 12": a block across the right of the play field, leaving a narrow
// corridor along the spiked left wall as the only way up.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level11Record() {
    LevelRecord r = climbLevel(11);
    r.dispatchWaitMs = 300;
    r.start = {35, 500};
    r.respawn = {35, 490};
    r.gateCentre = {270, 55};
    r.objects = join({
        {platform("platform1", {270, 450}, {185, 300})},
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {20, 200}),
            spike("spike2", {10, 3}, {20, 250}),
            spike("spike3", {10, 3}, {20, 300}),
            spike("spike4", {10, 3}, {20, 150}),
            spike("spike5", {10, 3}, {20, 350}),
            spike("spike6", {10, 3}, {20, 400}),
            spike("spike7", {10, 3}, {20, 450}),
            spike("spike8", {10, 3}, {45, 100}),
        },
    });
    r.diamond = {35, 200};
    return r;
}

}  // namespace game
