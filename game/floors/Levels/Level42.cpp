// "Floor 43": the building of "Floor 42" split by a passage, its windows in
// two runs with a few stacked where the blocks were joined; the square waits
// twice as long at the gate.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/house_blocks.h"
#include "game/floors/mechanics/window_grid.h"

namespace game {

// Builds the floor from two blocks with a gap between them: the upper one ends at y 205 and the
// lower one begins at 245, leaving a passage 40 units high. The window rows, the strip under the
// upper block and the spikes are all placed against those two edges, so changing the height of the
// passage touches each of them.
LevelRecord Level42Record() {
    LevelRecord r = climbLevel(42);
    r.gateDelayMs = 2000;
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {185, 500};
    r.respawn = {185, 490};
    r.gateCentre = {265, 25};
    using enum WindowFill;
    // The rows skip 210 to 250 because of the passage. A stacked entry lists several fills for one
    // cell, so {80, 190} gets three windows, the last of them dark; that is why this cell is not
    // in the dark list as it is in Level41Record.
    const WindowGrid grid{.columns = {60, 80, 100},
                          .rows = {{110, 190, 20}, {270, 450, 20}},
                          .dark = {{60, 330}, {80, 350}, {80, 410}},
                          .stacked = {{{60, 190}, {Lit, Dark, Lit}},
                                      {{80, 190}, {Lit, Lit, Dark}},
                                      {{100, 190}, {Lit, Lit, Lit}},
                                      {{60, 270}, {Lit, Lit}},
                                      {{80, 270}, {Lit, Lit}},
                                      {{100, 270}, {Lit, Lit}}}};
    // One grid serves both blocks, hence windows(grid) on its own instead of houseWithWindows.
    // "platform1" starts at x 95 and overlaps the building, which reaches 125, so the 50-unit
    // opening of Level41Record between them is closed here.
    r.objects = join({
        {
            house("house", {90, 160}, {80, 125}),
            houseStrip("houseU", {90, 1}, {80, 205}),
            house("house2", {90, 300}, {80, 395}),
        },
        windows(grid),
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
            spike("spike12", {10, 3}, {300, 200}),
            spike("spike13", {10, 3}, {130, 80}),
            spike("spike14", {10, 3}, {30, 80}),
            spike("spike15", {10, 3}, {400, 200}),
            spike("spike6", {3, 10}, {220, 230}),
        },
        platformWithStrip("platform1", {250, 10}, {220, 50}),
        platformWithStrip("platform2", {15, 10}, {220, 240}),
        gate(*r.gateCentre, FirstPost::Right),
        {signText()},
    });
    r.diamond = {290, 170};
    return r;
}

}  // namespace game
