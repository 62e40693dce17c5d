// "Floor 5": two tall platforms leave a shaft in the middle.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

// Fills a base record with a shaft 80 wide, from x 125 to 205, and starts the square on its centre
// line at 165. Level7Record copies these objects and moves two spikes by name.
LevelRecord Level4Record() {
    LevelRecord r = climbLevel(4);
    r.dispatchWaitMs = 300;
    r.start = {165, 500};
    r.respawn = {165, 490};
    // Set before the join, which dereferences it to place the gate.
    r.gateCentre = {270, 70};
    r.objects = join({
        {
            platform("platform1", {250, 500}, {330, 340}),
            platform("platform2", {250, 500}, {0, 340}),
        },
        gate(*r.gateCentre, FirstPost::Right),
        {
            spike("spike2", {10, 3}, {130, 140}),
            spike("spike3", {10, 3}, {200, 100}),
            spike("spike4", {10, 3}, {130, 380}),
            spike("spike5", {10, 3}, {200, 250}),
        },
    });
    r.diamond = {40, 30};
    return r;
}

}  // namespace game
