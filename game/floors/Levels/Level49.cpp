// The "Top Floor": a tall central platform between two spiked shafts, and in
// the right one the finale button that completes the climb, while the room
// cycles through the palettes.
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/finale_button.h"
#include "game/floors/mechanics/palette_cycling.h"

namespace game {
namespace {

constexpr vx::Vec2 kTextsStart{160, 600};  // below the play field, to rise into it

}  // namespace

LevelRecord Level49Record() {
    LevelRecord r = climbLevel(49);
    r.label.text = "Top Floor";
    r.start = {65, 500};
    r.respawn = {55, 490};
    r.labelAfter = "spike9";
    r.objects = {
        platform("platform1", {150, 450}, {160, 300}),
        finaleButton("Button22", {20, 20}, {270, 490}),
        spike("spike", {10, 3}, {80, 100}),
        spike("spike2", {10, 3}, {240, 100}),
        spike("spike3", {3, 10}, {180, 70}),
        spike("spike4", {3, 10}, {140, 70}),
        spike("spike5", {3, 10}, {100, 70}),
        spike("spike6", {3, 10}, {220, 70}),
        spike("spike7", {10, 3}, {20, 100}),
        spike("spike8", {10, 3}, {80, 150}),
        spike("spike9", {10, 3}, {20, 150}),
        finaleText("textP1", "Congratulations!", 30, kTextsStart, kinds::lastingFinaleText),
        finaleText("textP2", "Descend unlocked!", 20, kTextsStart, kinds::lastingFinaleText),
    };
    r.mechanics = {
        finaleButton(
            {"Button22", {{"Button22", 600, 500}, {"textP1", 200, 1000}, {"textP2", 280, 1000}}, completeTheClimb}),
        paletteCycling(climbCyclingTable()),
    };
    return r;
}

}  // namespace game
