// "Floor -7": one big block with the shaft on the left; under it a low
// corridor of spikes, standing and hanging in turn, leads right to the gate.
#include "game/floors/LevelDec/descent_parts.h"
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level8DecRecord() {
    LevelRecord r = descendLevel(8);
    r.dispatchWaitMs = 300;
    r.start = {275, 50};
    r.respawn = {275, 55};
    r.gateCentre = {270, 470};
    r.objects = join({
        platformWithStripOnEdge("platform1", {270, 390}, {180, 250}),
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {3, 10}, {50, 485}),
            spike("spike2", {3, 10}, {70, 450}),
            spike("spike3", {3, 10}, {90, 485}),
            spike("spike4", {3, 10}, {110, 450}),
            spike("spike5", {3, 10}, {130, 485}),
            spike("spike6", {3, 10}, {150, 450}),
            spike("spike7", {3, 10}, {170, 485}),
            spike("spike9", {3, 10}, {190, 450}),
            spike("spike10", {3, 10}, {210, 485}),
            spike("spike8", {10, 3}, {40, 420}),
        },
    });
    r.diamond = {40, 400};
    return r;
}

}  // namespace game
