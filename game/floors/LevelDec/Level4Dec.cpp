// "Floor -3": two spiked posts to cross on top of the block, the shaft on the
// right, then left along the corridor over a spiked post to the gate.
#include "game/floors/LevelDec/descent_parts.h"
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level4DecRecord() {
    LevelRecord r = descendLevel(4);
    r.dispatchWaitMs = 300;
    r.start = {25, 50};
    r.respawn = {25, 70};
    r.gateCentre = {60, 470};
    r.objects = join({
        platformWithStripOnEdge("platform1", {270, 350}, {120, 250}),
        {
            platform("platform2", {30, 61}, {80, 55}),
            platform("platform3", {30, 61}, {140, 55}),
            platform("platform4", {30, 61}, {140, 475}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {60, 27}),
            spike("spike2", {10, 3}, {100, 27}),
            spike("spike3", {10, 3}, {120, 27}),
            spike("spike4", {10, 3}, {160, 27}),
            spike("spike5", {10, 3}, {160, 450}),
            spike("spike6", {10, 3}, {260, 422}),
        },
    });
    r.diamond = {260, 410};
    return r;
}

}  // namespace game
