// "Floor 42": the building rises to the roof with its sign near the top;
// spikes crowd its right face, and a spiked step stands in the room.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/house_blocks.h"
#include "game/floors/mechanics/window_grid.h"

namespace game {

// Builds the floor around one block, reusing the window columns and dark cells of Level40Record
// but starting the rows at y 110 instead of 190. The house covers x 35 to 125 and y 50 to 550; the
// window grid and the face spikes are placed in room coordinates, so moving the house means moving
// them as well.
LevelRecord Level41Record() {
    LevelRecord r = climbLevel(41);
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {185, 500};
    r.respawn = {185, 490};
    r.gateCentre = {265, 25};
    // Rows are first, last and step: 110 to 450 by 20 gives 18 rows, or 54 cells over three
    // columns. A dark cell has to name a point of that grid.
    const WindowGrid grid{.columns = {60, 80, 100},
                          .rows = {{110, 450, 20}},
                          .dark = {{80, 190}, {60, 210}, {60, 330}, {80, 350}, {80, 410}}};
    // Spikes at x 130 and 30 are 10 wide, so they touch the faces at 125 and 35.
    r.objects = join({
        houseWithWindows(house("house2", {90, 500}, {80, 300}), grid),
        {
            spike("spike2", {10, 3}, {130, 190}),
            spike("spike3", {10, 3}, {130, 290}),
            spike("spike4", {10, 3}, {130, 390}),
            spike("spike5", {10, 3}, {30, 190}),
            spike("spike7", {10, 3}, {130, 370}),
            spike("spike8", {10, 3}, {130, 350}),
            spike("spike9", {10, 3}, {130, 330}),
            spike("spike10", {10, 3}, {130, 310}),
            spike("spike11", {10, 3}, {130, 290}),
            spike("spike12", {10, 3}, {300, 150}),
            spike("spike13", {10, 3}, {130, 80}),
            spike("spike14", {10, 3}, {30, 80}),
            spike("spike6", {3, 10}, {220, 230}),
        },
        platformWithStrip("platform1", {250, 10}, {300, 50}),
        platformWithStrip("platform2", {30, 10}, {220, 240}),
        gate(*r.gateCentre, FirstPost::Right),
        {signText()},
    });
    // In the shaft left of the building, across from the start at x 185.
    r.diamond = {23, 480};
    return r;
}

}  // namespace game
