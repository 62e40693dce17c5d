// "Floor 45": the building of "Floor 44" the other way round: in at the foot
// of the left shaft, through the corridor, up the right and back over the
// top to the gate above the closed left shaft.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/house_blocks.h"

namespace game {

LevelRecord Level44Record() {
    LevelRecord r = climbLevel(44);
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {30, 500};
    r.respawn = {30, 490};
    r.gateCentre = {45, 25};
    r.objects = join({
        {
            house("house", {220, 160}, {160, 125}),
            houseStrip("houseU", {220, 1}, {160, 205}),
            house("house2", {220, 300}, {160, 395}),
            spike("spike2", {3, 10}, {240, 210}),
            spike("spike3", {3, 10}, {220, 240}),
            spike("spike4", {3, 10}, {200, 210}),
            spike("spike5", {3, 10}, {180, 240}),
            spike("spike7", {3, 10}, {160, 210}),
            spike("spike8", {3, 10}, {140, 240}),
            spike("spike9", {3, 10}, {120, 210}),
            spike("spike10", {3, 10}, {100, 240}),
            spike("spike11", {3, 10}, {80, 210}),
        },
        {
            spike("spike12", {10, 3}, {300, 320}),
            spike("spike13", {10, 3}, {45, 250}),
            spike("spike14", {10, 3}, {45, 80}),
            spike("spike15", {10, 3}, {300, 170}),
            spike("spike16", {10, 3}, {45, 200}),
            spike("spike17", {10, 3}, {275, 200}),
            spike("spike18", {10, 3}, {275, 250}),
            spike("spike19", {10, 3}, {275, 60}),
            spike("spike6", {3, 10}, {220, 230}),
        },
        platformWithStrip("platform1", {250, 10}, {30, 50}),
        gate(*r.gateCentre, FirstPost::Left),
    });
    r.diamond = {290, 410};
    return r;
}

}  // namespace game
