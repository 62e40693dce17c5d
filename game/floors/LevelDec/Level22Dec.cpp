// "Floor -21": the post, spikes and bridge of "Floor -16" with everything
// else mirrored: the square drops in on the right, the button lies left of
// the post, and its press slides the bridge to the left. No diamond.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/bridge_button.h"
#include "game/floors/mechanics/palette_cycling.h"
#include "game/floors/mechanics/push_button.h"

namespace game {

LevelRecord Level22DecRecord() {
    LevelRecord r = descendLevel(22);
    r.gateDelayMs = 2000;
    r.label.size = 33;
    r.revealTowardY = 500;
    r.start = {45, 30};
    r.respawn = {45, 34};
    r.gateCentre = {70, 470};
    r.objects = join({
        platformWithStrip("platform1", {270, 10}, {130, 35}),
        {platform("platform4", {20, 240}, {180, 175})},
        platformWithStrip("platform5", {300, 10}, {160, 300}),
        {pushButton("Button100", {20, 10}, {60, 290})},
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
    r.mechanics = {bridgeButton({.button = "Button100",
                                 .bridge = {"platform5", "platform5U"},
                                 .closedX = 160,
                                 .openX = 40,
                                 .buttonUpY = 290,
                                 .buttonDownY = 300,
                                 .buttonReturnMs = 200}),
                   paletteCycling(descentCyclingTable())};
    return r;
}

}  // namespace game
