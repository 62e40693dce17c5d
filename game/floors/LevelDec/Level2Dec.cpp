// "Floor -1": the block, shaft and gate of "Floor 0" again, with the spikes
// moved out of the shaft into the corridor, standing and hanging in turn.
#include "game/floors/LevelDec/descent_parts.h"
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level2DecRecord() {
    LevelRecord r = descendLevel(2);
    r.dispatchWaitMs = 300;
    r.start = {275, 50};
    r.respawn = {275, 70};
    r.gateCentre = {270, 470};
    r.objects = join({
        platformWithStripOnEdge("platform1", {270, 350}, {180, 250}),
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {3, 10}, {50, 485}),
            spike("spike2", {3, 10}, {80, 430}),
            spike("spike3", {3, 10}, {110, 485}),
            spike("spike4", {3, 10}, {140, 430}),
            spike("spike5", {3, 10}, {170, 485}),
            spike("spike6", {10, 3}, {40, 420}),
        },
    });
    r.diamond = {65, 40};
    return r;
}

}  // namespace game
