// "Floor -4": a slab along the top with three posts under it; the way winds
// down the right shaft, up between the posts, over the middle one and down
// again to the gate in the lower left corner.
#include "game/floors/LevelDec/descent_parts.h"
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level5DecRecord() {
    LevelRecord r = descendLevel(5);
    r.dispatchWaitMs = 300;
    r.start = {25, 50};
    r.respawn = {25, 60};
    r.gateCentre = {60, 470};
    r.objects = join({
        platformWithStripOnEdge("platform1", {270, 50}, {100, 80}),
        platformWithStripOnEdge("platform2", {30, 350}, {240, 230}),
        {platform("platform3", {30, 500}, {180, 400})},
        platformWithStripOnEdge("platform4", {30, 300}, {120, 255}),
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {100, 400}),
            spike("spike2", {10, 3}, {220, 220}),
            spike("spike3", {10, 3}, {220, 400}),
            spike("spike4", {10, 3}, {200, 155}),
            spike("spike5", {10, 3}, {260, 60}),
            spike("spike6", {10, 3}, {260, 400}),
            spike("spike7", {10, 3}, {140, 400}),
            spike("spike8", {10, 3}, {160, 250}),
            spike("spike9", {10, 3}, {160, 155}),
        },
    });
    r.diamond = {220, 210};
    return r;
}

}  // namespace game
