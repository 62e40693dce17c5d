// "Floor 49": the building of "Floor 42" with the gate on its roof and dark
// marks over its middle windows; leaving it fades the world's music.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/house_blocks.h"
#include "game/floors/mechanics/window_grid.h"

namespace game {

LevelRecord Level48Record() {
    LevelRecord r = climbLevel(48);
    r.start = {185, 500};
    r.respawn = {185, 490};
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
        houseWithWindows(house("house2", {90, 500}, {80, 300}), grid),
        {
            spike("spike2", {10, 3}, {130, 190}),
            spike("spike3", {10, 3}, {130, 290}),
            spike("spike4", {10, 3}, {130, 390}),
            spike("spike5", {10, 3}, {30, 190}),
            spike("spike7", {10, 3}, {130, 135}),
            // Inside the block: the square never reaches them.
            spike("spike8", {10, 3}, {80, 350}),
            spike("spike9", {10, 3}, {80, 330}),
            spike("spike10", {10, 3}, {80, 310}),
            spike("spike11", {10, 3}, {80, 290}),
            spike("spike12", {10, 3}, {80, 260}),
            spike("spike13", {10, 3}, {130, 80}),
            spike("spike14", {10, 3}, {30, 80}),
            spike("spike6", {3, 10}, {80, 230}),
        },
        gate(*r.gateCentre, FirstPost::Right),
        {signText()},
    });
    r.diamond = {283, 80};
    return r;
}

}  // namespace game
