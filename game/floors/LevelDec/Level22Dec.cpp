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
    const LevelRecord floorMinus16 = Level17DecRecord();
    LevelRecord r = descendLevel(22);
    r.gateDelayMs = 2000;
    r.label.size = 33;
    r.revealTowardY = 500;
    r.start = {45, 30};
    r.respawn = {45, 34};
    r.gateCentre = {70, 470};
    r.objects = join({
        {
            platform("platform1", {270, 10}, {130, 35}),
            strip("platform1U", {270, 1}, {130, 41}),
        },
        objectsOf(floorMinus16, {"platform4", "platform5", "platform5U"}),
        {pushButton("Button100", {20, 10}, {60, 290})},
        gate(*r.gateCentre, FirstPost::Left),
        objectsOf(floorMinus16,
                  {"spike", "spike2", "spike3", "spike4", "spike5", "spike6", "spike7", "spike8", "spike9", "spike10"}),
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
