// "Floor 11": a block fills the right of the play field and carries the gate;
// spikes line the left wall and the block's face across the open shaft.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level10Record() {
    LevelRecord r = climbLevel(10);
    r.dispatchWaitMs = 300;
    r.start = {65, 500};
    r.respawn = {65, 490};
    r.gateCentre = {270, 55};
    r.objects = join({
        {platform("platform1", {270, 450}, {350, 300})},
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {20, 200}),
            spike("spike2", {10, 3}, {20, 250}),
            spike("spike3", {10, 3}, {20, 300}),
            spike("spike4", {10, 3}, {20, 150}),
            spike("spike5", {10, 3}, {20, 350}),
            spike("spike6", {10, 3}, {20, 400}),
            spike("spike7", {10, 3}, {20, 450}),
            spike("spike8", {10, 3}, {20, 100}),
            spike("spike9", {10, 3}, {210, 450}),
            spike("spike10", {10, 3}, {210, 264}),
            spike("spike11", {10, 3}, {210, 78}),
        },
    });
    r.diamond = {35, 400};
    return r;
}

}  // namespace game
