// "Floor -8": down from a pocket at the top right through a middle shaft,
// left along a spiked corridor, down the left shaft and right along the
// corridor of "Floor -7" to the gate.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level9DecRecord() {
    const LevelRecord floorMinus7 = Level8DecRecord();
    LevelRecord r = descendLevel(9);
    r.dispatchWaitMs = 300;
    r.start = {265, 50};
    r.respawn = {275, 55};
    r.objects = join({
        {platform("platform1", {270, 390}, {380, 250})},
        objectsOf(floorMinus7, {"platform1U"}),
        {
            platform("platform2", {300, 50}, {195, 420}),
            platform("platform3", {300, 350}, {65, 170}),
            strip("platform3U", {300, 1}, {65, 345}),
        },
        objectsOf(floorMinus7, {"gate", "gate2", "gate3", "spike", "spike2", "spike3", "spike4", "spike5", "spike6",
                                "spike7", "spike9", "spike10", "spike8"}),
        {
            spike("spike11", {3, 10}, {200, 350}),
            spike("spike12", {3, 10}, {180, 390}),
            spike("spike13", {3, 10}, {160, 350}),
            spike("spike14", {3, 10}, {140, 390}),
            spike("spike15", {3, 10}, {120, 350}),
            spike("spike16", {3, 10}, {100, 390}),
            spike("spike17", {3, 10}, {80, 350}),
            spike("spike18", {3, 10}, {60, 390}),
            spike("spike19", {10, 3}, {240, 60}),
            spike("spike20", {10, 3}, {220, 340}),
        },
    });
    r.gateCentre = floorMinus7.gateCentre;
    r.diamond = floorMinus7.diamond;
    return r;
}

}  // namespace game
