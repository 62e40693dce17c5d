// "Floor 47": a thin tower with a column of windows in the middle of the
// room, spiked on both faces; the gate's ledge sticks out of the right wall.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/house_blocks.h"
#include "game/floors/mechanics/window_grid.h"

namespace game {

LevelRecord Level46Record() {
    LevelRecord r = climbLevel(46);
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {30, 500};
    r.respawn = {30, 490};
    const WindowGrid grid{.columns = {160}, .rows = {{100, 420, 40}}, .dark = {{160, 100}}};
    r.gateCentre = {265, 25};
    r.objects = join({
        houseWithWindows(house("house2", {20, 440}, {160, 275}), grid),
        {
            spike("spike2", {10, 3}, {145, 400}),
            spike("spike3", {10, 3}, {145, 320}),
            spike("spike4", {10, 3}, {145, 240}),
            spike("spike5", {10, 3}, {145, 160}),
            spike("spike7", {10, 3}, {145, 80}),
            spike("spike8", {10, 3}, {175, 400}),
            spike("spike9", {10, 3}, {175, 320}),
            spike("spike10", {10, 3}, {175, 240}),
            spike("spike11", {10, 3}, {175, 160}),
            spike("spike12", {10, 3}, {175, 80}),
        },
        platformWithStrip("platform1", {300, 10}, {380, 50}),
        gate(*r.gateCentre, FirstPost::Right),
    });
    r.diamond = {290, 60};
    return r;
}

}  // namespace game
