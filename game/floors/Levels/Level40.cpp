// "Floor 41": a tall house block with lit windows stands left of the room,
// a narrow shaft behind it; two small steps lead up to the gate's ledge.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/house_blocks.h"
#include "game/floors/mechanics/window_grid.h"

namespace game {

LevelRecord Level40Record() {
    LevelRecord r = climbLevel(40);
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {185, 500};
    r.respawn = {185, 490};
    const WindowGrid grid{.columns = {60, 80, 100},
                          .rows = {{190, 450, 20}},
                          .dark = {{80, 190}, {60, 210}, {60, 330}, {80, 350}, {80, 410}}};
    r.gateCentre = {265, 25};
    r.objects = join({
        houseWithWindows(house("house2", {90, 370}, {80, 340}), grid),
        {
            spike("spike2", {10, 3}, {130, 190}),
            spike("spike3", {10, 3}, {130, 290}),
            spike("spike4", {10, 3}, {130, 390}),
            spike("spike5", {10, 3}, {30, 190}),
            spike("spike6", {3, 10}, {160, 90}),
        },
        platformWithStrip("platform1", {250, 10}, {360, 50}),
        platformWithStrip("platform2", {10, 10}, {160, 100}),
        platformWithStrip("platform3", {10, 10}, {190, 80}),
        gate(*r.gateCentre, FirstPost::Right),
    });
    r.diamond = {23, 480};
    return r;
}

}  // namespace game
