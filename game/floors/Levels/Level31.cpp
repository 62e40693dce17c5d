// "Floor 32": the lava and spiked posts of "Floor 31", the start low on the
// left and the gate high on the right; the button in the right bay drops a
// step out of the roof, and every death puts both back.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/push_button.h"

namespace game {
namespace {

// The button sinks wholly into the ground; the step comes down beside the
// posts, its strip starting above it in the roof and ending below it.
ButtonTweens toPlaces(float buttonY, float stepY, float stripY) {
    return {
        {"button", Axis::Y, buttonY, 500}, {"platform5", Axis::Y, stepY, 1000}, {"platform5U", Axis::Y, stripY, 1000}};
}

}  // namespace

LevelRecord Level31Record() {
    LevelRecord r = climbLevel(31);
    r.start = {30, 445};
    r.respawn = {30, 445};
    r.playerAfter = "lava";
    r.gateCentre = {280, 70};
    r.objects = join({
        {
            lava("lava", {240, 10}, {135, 495}),
            spike("spike4", {30, 3}, {260, 145}),
            spike("spike5", {10, 3}, {300, 250}),
            spike("spike6", {10, 3}, {270, 350}),
            spike("spike7", {10, 3}, {170, 244}),
            spike("spike8", {10, 3}, {170, 350}),
            spike("spike9", {10, 3}, {150, 350}),
            pushButton("button", {20, 20}, {285, 490}),
            spike("spike10", {10, 3}, {150, 244}),
            spike("spike11", {3, 10}, {157, 237}),
            spike("spike12", {3, 10}, {163, 237}),
            spike("spike13", {3, 10}, {257, 137}),
            spike("spike14", {3, 10}, {263, 137}),
        },
        platformWithStrip("platform1", {250, 10}, {340, 95}),
        {
            platform("platform2", {10, 400}, {260, 340}),
            platform("platform3", {10, 400}, {160, 440}),
        },
        platformWithStrip("platform4", {70, 10}, {30, 450}),
        {
            platform("platform5", {70, 10}, {120, -100}),
            strip("platform5U", {70, 1}, {120, -106}),
        },
        gate(*r.gateCentre, FirstPost::Left),
    });
    r.diamond = {230, 440};
    r.mechanics = {gravityResetOnDeath(), pushButton({.button = "button",
                                                      .press = toPlaces(550, 100, 106),
                                                      .back = ButtonReturn::onDeath(toPlaces(490, -100, -106)),
                                                      .sweeps = true})};
    return r;
}

}  // namespace game
