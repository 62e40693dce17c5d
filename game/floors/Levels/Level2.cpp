// "Floor 3": the block on the left, the corridor along the right wall.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level2Record() {
    LevelRecord r = climbLevel(2);
    r.dispatchWaitMs = 300;
    r.start = {285, 500};
    r.respawn = {265, 490};
    r.gateCentre = {40, 55};
    r.objects = join({
        {platform("platform1", {250, 450}, {80, 300})},
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {210, 200}),
            spike("spike2", {10, 3}, {210, 100}),
            spike("spike3", {10, 3}, {210, 300}),
            spike("spike4", {10, 3}, {300, 400}),
        },
    });
    r.diamond = {265, 40};
    return r;
}

}  // namespace game
