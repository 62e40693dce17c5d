// "Floor 0": the descent starts on top of one big block; the only way down is
// the spiked shaft along the left wall, then right along the corridor under
// the block to the gate.
#include "game/floors/LevelDec/descent_parts.h"
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level1DecRecord() {
    LevelRecord r = descendLevel(1);
    r.dispatchWaitMs = 300;
    r.start = {275, 50};
    r.respawn = {275, 70};
    r.gateCentre = {270, 470};
    r.objects = join({
        platformWithStripOnEdge("platform1", {270, 350}, {180, 250}),
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {20, 200}),
            spike("spike2", {10, 3}, {20, 100}),
            spike("spike3", {10, 3}, {20, 300}),
            spike("spike4", {10, 3}, {40, 400}),
        },
    });
    r.diamond = {65, 40};
    return r;
}

}  // namespace game
