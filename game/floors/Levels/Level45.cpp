// "Floor 46": the lower corridor of "Floor 44" and a second, upper one
// between a lower block and the gate's platform; the way zigzags through both.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/house_blocks.h"

namespace game {

// Lays out two corridors, each 40 units high: the lower between the blocks, y 205 to 245, the
// upper between "house" and "platform1", y 55 to 95. The upper block starts at x 9 and so shuts
// the left side, which sends the way right through the lower corridor, up past x 271 and back left
// through the upper one. The gate's platform begins at x 50, leaving the last turn around its left
// end.
LevelRecord Level45Record() {
    LevelRecord r = climbLevel(45);
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {30, 500};
    r.respawn = {30, 490};
    r.gateCentre = {265, 25};
    // Corridor spikes alternate between ceiling and floor every 20 units; at y 210 or 240 one
    // takes 10 of the 40 units and leaves 30. At x 220 "spike6" stands on top of "spike3", so just
    // 20 remain there.
    r.objects = join({
        {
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
            spike("spike12", {10, 3}, {300, 320}),
            spike("spike13", {10, 3}, {45, 250}),
            spike("spike14", {10, 3}, {45, 100}),  // inside the upper block
            spike("spike15", {10, 3}, {300, 170}),
            spike("spike16", {10, 3}, {45, 200}),
            spike("spike17", {10, 3}, {275, 200}),
            spike("spike18", {10, 3}, {275, 250}),
        },
        {
            spike("spike19", {3, 10}, {65, 90}),
            spike("spike20", {3, 10}, {85, 61}),
            spike("spike21", {3, 10}, {105, 90}),
            spike("spike22", {3, 10}, {125, 61}),
            spike("spike23", {3, 10}, {145, 90}),
            spike("spike24", {3, 10}, {165, 61}),
            spike("spike25", {3, 10}, {185, 90}),
            spike("spike26", {3, 10}, {205, 61}),
            spike("spike27", {3, 10}, {225, 90}),
            spike("spike28", {10, 3}, {275, 100}),
            house("house", {262, 110}, {140, 150}),
            houseStrip("houseU", {262, 1}, {140, 205}),
            spike("spike6", {3, 10}, {220, 230}),
        },
        platformWithStrip("platform1", {300, 10}, {200, 50}),
        gate(*r.gateCentre, FirstPost::Right),
    });
    // Beside the right mouth of the upper corridor.
    r.diamond = {290, 60};
    return r;
}

}  // namespace game
