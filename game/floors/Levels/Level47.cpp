// "Floor 48": two thin towers hang from the roof and split the room into
// three shafts that meet only above the ground; the gate tops the middle one.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/house_blocks.h"
#include "game/floors/mechanics/window_grid.h"

namespace game {

LevelRecord Level47Record() {
    LevelRecord r = climbLevel(47);
    r.start = {30, 500};
    r.respawn = {30, 490};
    // Up the left block, then down the right one.
    const WindowGrid grid{.runs = {{120, {420, 100, 40}}, {200, {100, 420, 40}}},
                          .dark = {{120, 100}, {200, 140}, {200, 220}}};
    r.gateCentre = {160, 25};
    r.objects = join({
        {
            // Each crosses the right tower, so only its two ends show.
            spike("spike13", {38, 3}, {200, 80}),
            spike("spike14", {38, 3}, {200, 160}),
            spike("spike15", {38, 3}, {200, 240}),
            spike("spike16", {38, 3}, {200, 320}),
            spike("spike17", {38, 3}, {200, 400}),
            house("house2", {20, 455}, {120, 215}),
            houseStrip("house2U", {20, 1}, {120, 443}),
            house("house", {20, 455}, {200, 215}),
            houseStrip("houseU", {20, 1}, {200, 443}),
        },
        windows(grid),
        {
            spike("spike2", {10, 3}, {105, 400}),
            spike("spike3", {10, 3}, {105, 320}),
            spike("spike4", {10, 3}, {105, 240}),
            spike("spike5", {10, 3}, {105, 160}),
            spike("spike7", {10, 3}, {105, 80}),
            spike("spike8", {10, 3}, {135, 400}),
            spike("spike9", {10, 3}, {135, 320}),
            spike("spike10", {10, 3}, {135, 240}),
            spike("spike11", {10, 3}, {135, 160}),
            spike("spike12", {10, 3}, {135, 80}),
        },
        platformWithStrip("platform1", {30, 10}, {160, 50}),
        gate(*r.gateCentre, FirstPost::Left),
    });
    r.diamond = {30, 60};
    return r;
}

}  // namespace game
