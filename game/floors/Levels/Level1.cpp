// "Floor 2": one block fills the right of the play field; the square climbs
// the corridor along the left wall.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level1Record() {
    LevelRecord r = climbLevel(1);
    r.dispatchWaitMs = 300;
    r.start = {65, 500};
    r.respawn = {65, 490};
    r.gateCentre = {270, 55};
    r.objects = join({
        {platform("platform1", {270, 450}, {250, 300})},
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {20, 200}),
            spike("spike2", {10, 3}, {110, 80}),
            spike("spike3", {10, 3}, {20, 300}),
            spike("spike4", {10, 3}, {110, 400}),
        },
    });
    r.diamond = {65, 40};
    return r;
}

}  // namespace game
