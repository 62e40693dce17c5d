// "Floor -9": "Floor -8" turned the other way: down from a pocket at the top
// left, right along the middle corridor, down the right shaft and left along
// the bottom corridor to the gate.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level10DecRecord() {
    const LevelRecord floorMinus8 = Level9DecRecord();
    LevelRecord r = descendLevel(10);
    r.dispatchWaitMs = 300;
    r.start = {25, 50};
    r.respawn = {25, 55};
    r.gateCentre = {40, 470};
    r.objects = join({
        {
            platform("platform1", {270, 390}, {-80, 250}),
            strip("platform1U", {270, 1}, {110, 445}),
            platform("platform2", {300, 50}, {95, 420}),
            platform("platform3", {300, 350}, {265, 170}),
            strip("platform3U", {300, 1}, {265, 345}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        {spike("spike", {3, 10}, {240, 450})},
        objectsOf(floorMinus8, {"spike2", "spike3", "spike4", "spike5", "spike6", "spike7", "spike9", "spike10"}),
        {spike("spike8", {10, 3}, {250, 400})},
        objectsOf(floorMinus8, {"spike11", "spike12", "spike13", "spike14", "spike15", "spike16"}),
        {spike("spike17", {3, 10}, {220, 390})},
        objectsOf(floorMinus8, {"spike18"}),
        {
            spike("spike19", {10, 3}, {60, 60}),
            spike("spike20", {10, 3}, {110, 340}),
        },
    });
    r.diamond = {290, 360};
    return r;
}

}  // namespace game
