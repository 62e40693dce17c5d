// "Floor 46": the lower corridor of "Floor 44" and a second, upper one
// between a lower block and the gate's platform; the way zigzags through both.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/house_blocks.h"

namespace game {

// Reuses the lower block, corridor spikes and gate of Level43Record and adds a second corridor
// between y 55 and 95. The new upper block spans x 9 to 271, so it closes the left shaft above the
// start and sends the square right through the lower corridor. The platform then closes the right
// shaft at the top, so the way turns back left and rises past the platform's left end at x 50.
LevelRecord Level45Record() {
    const LevelRecord floor44 = Level43Record();
    LevelRecord r = climbLevel(45);
    r.towerFrame = floor44.towerFrame;
    r.start = {30, 500};
    r.respawn = {30, 490};
    // house, houseU, spike14 and the platform are not copied, because this floor builds its own
    // under the same names.
    r.objects = join({
        objectsOf(floor44, {"house2", "spike2", "spike3", "spike4", "spike5", "spike7", "spike8", "spike9", "spike10",
                            "spike11", "spike12", "spike13"}),
        {spike("spike14", {10, 3}, {45, 100})},  // inside the upper block
        objectsOf(floor44, {"spike15", "spike16", "spike17", "spike18"}),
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
        },
        objectsOf(floor44, {"spike6"}),
        {
            platform("platform1", {300, 10}, {200, 50}),
            strip("platform1U", {300, 1}, {200, 56}),
        },
        objectsOf(floor44, {"gate", "gate2", "gate3"}),
    });
    r.gateCentre = floor44.gateCentre;
    r.diamond = {290, 60};
    return r;
}

}  // namespace game
