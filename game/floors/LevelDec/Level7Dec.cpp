// "Floor -6": the spike column of "Floor -5" beside a block on the right; a
// barrier on the slab shuts the way to the left shaft until the button in the
// pocket under the block lifts it, and every death lets it down again.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/push_button.h"

namespace game {
namespace {

constexpr double kMoveMs = 500;

}  // namespace

LevelRecord Level7DecRecord() {
    const LevelRecord floorMinus5 = Level6DecRecord();
    LevelRecord r = descendLevel(7);
    r.dispatchWaitMs = 300;
    r.start = {145, 50};
    r.respawn = {145, 55};
    r.objects = join({
        {
            platform("platform1", {120, 50}, {120, 80}),
            strip("platform1U", {120, 1}, {120, 105}),
            platform("platform2", {140, 490}, {295, 160}),
            strip("platform2U", {140, 1}, {295, 405}),
            platform("platform3", {30, 650}, {120, 400}),
            platform("platform4", {20, 100}, {100, 10}),
            pushButton("Button13", {20, 20}, {260, 490}),
        },
        objectsOf(floorMinus5, {"gate", "gate2", "gate3", "spike", "spike2", "spike3", "spike4"}),
        {
            spike("spike5", {10, 3}, {185, 60}),
            spike("spike6", {10, 3}, {185, 100}),
            spike("spike7", {10, 3}, {55, 60}),
        },
        objectsOf(floorMinus5, {"spike8", "spike9", "spike10", "spike11", "spike12", "spike13", "spike14", "spike15",
                                "spike16", "spike17", "spike18", "spike19"}),
    });
    r.gateCentre = floorMinus5.gateCentre;
    r.diamond = {150, 130};
    r.mechanics = {pushButton(
        {.button = "Button13",
         .press = {{"Button13", Axis::Y, 550, kMoveMs}, {"platform4", Axis::Y, -110, kMoveMs}},
         .back = ButtonReturn::onDeath({{"Button13", Axis::Y, 490, kMoveMs}, {"platform4", Axis::Y, 10, kMoveMs}})})};
    return r;
}

}  // namespace game
