// "Floor 14": spikes line the face of a wide block that carries the gate; a
// button on the ground withdraws them into the block for a while.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/push_button.h"

namespace game {
namespace {

const std::vector<std::string> kFaceSpikes{"spike",  "spike2", "spike3", "spike4",
                                           "spike5", "spike6", "spike7", "spike8"};

}  // namespace

LevelRecord Level13Record() {
    LevelRecord r = climbLevel(13);
    r.start = {160, 500};
    r.respawn = {160, 490};
    r.gateCentre = {270, 55};
    r.objects = join({
        {
            spike("spike", {10, 3}, {245, 200}),
            spike("spike2", {10, 3}, {245, 250}),
            spike("spike3", {10, 3}, {245, 300}),
            spike("spike4", {10, 3}, {245, 150}),
            spike("spike5", {10, 3}, {245, 350}),
            spike("spike6", {10, 3}, {245, 400}),
            spike("spike7", {10, 3}, {245, 450}),
            spike("spike8", {10, 3}, {245, 100}),
            platform("platform1", {270, 450}, {385, 300}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        {pushButton("button", {20, 20}, {45, 485})},
    });
    r.diamond = {35, 200};
    // The spikes hide inside the block, drawn beneath it; the button sinks
    // wholly into the ground, out of reach until its return lifts it.
    ButtonTweens press = tweensOf(kFaceSpikes, Axis::X, 275, 1000);
    press.push_back({"button", Axis::Y, 520, 500});
    ButtonTweens back = tweensOf(kFaceSpikes, Axis::X, 245, 1000);
    back.push_back({"button", Axis::Y, 485, 500});
    r.mechanics = {pushButton({"button", press, ButtonReturn::timed(6000, back)})};
    return r;
}

}  // namespace game
