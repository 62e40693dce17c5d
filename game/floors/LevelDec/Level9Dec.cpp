// "Floor -8": down from a pocket at the top right through a middle shaft,
// left along a spiked corridor, down the left shaft and right along the
// corridor of "Floor -7" to the gate. The top block stands mostly beyond the
// right wall, while its strip spans the play field at the height of its lower edge.
#include "game/floors/LevelDec/descent_parts.h"
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level9DecRecord() {
    LevelRecord r = descendLevel(9);
    r.dispatchWaitMs = 300;
    r.start = {265, 50};
    r.respawn = {275, 55};
    r.gateCentre = {270, 470};
    r.objects = join({
        {
            platform("platform1", {270, 390}, {380, 250}),
            strip("platform1U", {270, 1}, {180, 445}),
            platform("platform2", {300, 50}, {195, 420}),
        },
        platformWithStripOnEdge("platform3", {300, 350}, {65, 170}),
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {3, 10}, {50, 485}),    spike("spike2", {3, 10}, {70, 450}),
            spike("spike3", {3, 10}, {90, 485}),   spike("spike4", {3, 10}, {110, 450}),
            spike("spike5", {3, 10}, {130, 485}),  spike("spike6", {3, 10}, {150, 450}),
            spike("spike7", {3, 10}, {170, 485}),  spike("spike9", {3, 10}, {190, 450}),
            spike("spike10", {3, 10}, {210, 485}), spike("spike8", {10, 3}, {40, 420}),
            spike("spike11", {3, 10}, {200, 350}), spike("spike12", {3, 10}, {180, 390}),
            spike("spike13", {3, 10}, {160, 350}), spike("spike14", {3, 10}, {140, 390}),
            spike("spike15", {3, 10}, {120, 350}), spike("spike16", {3, 10}, {100, 390}),
            spike("spike17", {3, 10}, {80, 350}),  spike("spike18", {3, 10}, {60, 390}),
            spike("spike19", {10, 3}, {240, 60}),  spike("spike20", {10, 3}, {220, 340}),
        },
    });
    r.diamond = {40, 400};
    return r;
}

}  // namespace game
