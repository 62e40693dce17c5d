// "Floor -6": the spike column of "Floor -5" beside a block on the right; a
// barrier on the slab shuts the way to the left shaft until the button in the
// pocket under the block lifts it, and every death lets it down again.
#include "game/floors/LevelDec/descent_parts.h"
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/push_button.h"

namespace game {
namespace {

constexpr double kMoveMs = 500;

}  // namespace

LevelRecord Level7DecRecord() {
    LevelRecord r = descendLevel(7);
    r.dispatchWaitMs = 300;
    r.start = {145, 50};
    r.respawn = {145, 55};
    r.gateCentre = {60, 470};
    r.objects = join({
        platformWithStripOnEdge("platform1", {120, 50}, {120, 80}),
        platformWithStripOnEdge("platform2", {140, 490}, {295, 160}),
        {
            platform("platform3", {30, 650}, {120, 400}),
            platform("platform4", {20, 100}, {100, 10}),
            pushButton("Button13", {20, 20}, {260, 490}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {100, 400}),   spike("spike2", {10, 3}, {220, 220}),
            spike("spike3", {10, 3}, {220, 400}),  spike("spike4", {10, 3}, {220, 240}),
            spike("spike5", {10, 3}, {185, 60}),   spike("spike6", {10, 3}, {185, 100}),
            spike("spike7", {10, 3}, {55, 60}),    spike("spike8", {10, 3}, {220, 280}),
            spike("spike9", {10, 3}, {220, 300}),  spike("spike10", {10, 3}, {220, 320}),
            spike("spike11", {10, 3}, {220, 340}), spike("spike12", {10, 3}, {220, 360}),
            spike("spike13", {10, 3}, {220, 380}), spike("spike14", {10, 3}, {220, 260}),
            spike("spike15", {10, 3}, {140, 280}), spike("spike16", {10, 3}, {140, 200}),
            spike("spike17", {10, 3}, {140, 360}), spike("spike18", {10, 3}, {140, 160}),
            spike("spike19", {10, 3}, {100, 160}),
        },
    });
    r.diamond = {150, 130};
    r.mechanics = {pushButton(
        {.button = "Button13",
         .press = {{"Button13", Axis::Y, 550, kMoveMs}, {"platform4", Axis::Y, -110, kMoveMs}},
         .back = ButtonReturn::onDeath({{"Button13", Axis::Y, 490, kMoveMs}, {"platform4", Axis::Y, 10, kMoveMs}})})};
    return r;
}

}  // namespace game
