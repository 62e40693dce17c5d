// "Floor -16": a bridge closes the floor from wall to wall above the gate. A
// button on its right part slides it to the right, opening the way down on
// the left, until the next death slides it back.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/bridge_button.h"
#include "game/floors/mechanics/push_button.h"

namespace game {

LevelRecord Level17DecRecord() {
    LevelRecord r = descendLevel(17);
    r.start = {275, 30};
    r.respawn = {275, 30};
    r.gateCentre = {270, 470};
    r.objects = join({
        platformWithStrip("platform1", {270, 10}, {180, 35}),
        {platform("platform4", {20, 240}, {180, 175})},
        platformWithStrip("platform5", {300, 10}, {160, 300}),
        {pushButton("Button100", {20, 10}, {260, 290})},
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {165, 65}),
            spike("spike2", {10, 3}, {165, 120}),
            spike("spike3", {10, 3}, {165, 175}),
            spike("spike4", {10, 3}, {165, 230}),
            spike("spike5", {10, 3}, {195, 230}),
            spike("spike6", {10, 3}, {195, 175}),
            spike("spike7", {10, 3}, {195, 120}),
            spike("spike8", {10, 3}, {195, 65}),
            spike("spike9", {3, 10}, {195, 485}),
            spike("spike10", {3, 10}, {125, 485}),
        },
    });
    r.diamond = {290, 100};
    r.mechanics = {bridgeButton({.button = "Button100",
                                 .bridge = {"platform5", "platform5U"},
                                 .closedX = 160,
                                 .openX = 320,
                                 .buttonUpY = 290,
                                 .buttonDownY = 300,
                                 .buttonReturnMs = 500})};
    return r;
}

}  // namespace game
