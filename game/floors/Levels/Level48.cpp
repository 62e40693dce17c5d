// "Floor 49": the building of "Floor 42" with the gate on its roof and dark
// marks over its middle windows; leaving it fades the world's music.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/window_grid.h"

namespace game {

LevelRecord Level48Record() {
    const LevelRecord floor42 = Level41Record();
    LevelRecord r = climbLevel(48);
    r.start = floor42.start;
    r.respawn = floor42.respawn;
    r.gateCentre = {75, 30};
    // The cells of "Floor 42", numbered in the order this floor makes them.
    const WindowGrid grid{.runs = {{100, {270, 270, 20}},
                                   {100, {230, 250, 20}},
                                   {100, {210, 210, 20}},
                                   {80, {270, 190, 20}},
                                   {100, {190, 190, 20}},
                                   {60, {270, 190, 20}},
                                   {60, {290, 450, 20}},
                                   {80, {290, 450, 20}},
                                   {100, {290, 450, 20}},
                                   {100, {170, 110, 20}},
                                   {80, {170, 110, 20}},
                                   {60, {170, 110, 20}}},
                          .dark = {{80, 190}, {60, 210}, {60, 330}, {80, 350}, {80, 410}}};
    r.objects = join({
        objectsOf(floor42, {"house2"}),
        windows(grid),
        objectsOf(floor42, {"spike2", "spike3", "spike4", "spike5"}),
        {
            spike("spike7", {10, 3}, {130, 135}),
            // Inside the block: the square never reaches them.
            spike("spike8", {10, 3}, {80, 350}),
            spike("spike9", {10, 3}, {80, 330}),
            spike("spike10", {10, 3}, {80, 310}),
            spike("spike11", {10, 3}, {80, 290}),
            spike("spike12", {10, 3}, {80, 260}),
        },
        objectsOf(floor42, {"spike13", "spike14"}),
        {spike("spike6", {3, 10}, {80, 230})},
        gate(*r.gateCentre, FirstPost::Right),
        objectsOf(floor42, {"Texten2"}),
    });
    r.diamond = {283, 80};
    return r;
}

}  // namespace game
