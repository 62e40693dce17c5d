// Floors made up for the solver's tests, small enough to search in a moment.
#pragma once
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/level_record.h"
#include "game/floors/mechanics/finale_button.h"
#include "game/floors/mechanics/push_button.h"

namespace solvertest {

// A step left of the start, a gate standing on it, and a spike column to the
// right that kills a square walking into it.
inline game::LevelRecord stepFloor() {
    game::LevelRecord r = game::climbLevel(1);
    r.sceneName = "SolverTest.Step";
    r.start = {160, 480};
    r.respawn = {160, 480};
    r.gateCentre = {100, 430};
    r.objects = game::join({
        {game::platform("platform1", {60, 10}, {100, 455})},
        game::gate(*r.gateCentre, game::FirstPost::Left),
        {game::spike("spike", {10, 60}, {220, 460})},
    });
    return r;
}

// The step floor with a wall from the roof to the ground between the start
// and the gate, which a button to the right of the start lifts away.
inline game::LevelRecord shutterFloor() {
    game::LevelRecord r = stepFloor();
    r.sceneName = "SolverTest.Shutter";
    r.objects.push_back(game::platform("platform2", {10, 560}, {140, 270}));
    r.objects.push_back(game::pushButton("Button1", {20, 10}, {190, 485}));
    r.mechanics = {
        game::pushButton({.button = "Button1",
                          .press = {{"Button1", game::Axis::Y, 500, 200}, {"platform2", game::Axis::Y, -400, 300}},
                          .back = {}})};
    return r;
}

// The gate shut in a box of platforms: there is no way to it.
inline game::LevelRecord sealedFloor() {
    game::LevelRecord r = game::climbLevel(1);
    r.sceneName = "SolverTest.Sealed";
    r.start = {160, 480};
    r.gateCentre = {160, 200};
    r.objects = game::join({
        {
            game::platform("platform1", {80, 10}, {160, 170}),
            game::platform("platform2", {80, 10}, {160, 230}),
            game::platform("platform3", {10, 70}, {125, 200}),
            game::platform("platform4", {10, 70}, {195, 200}),
        },
        game::gate(*r.gateCentre, game::FirstPost::Left),
    });
    return r;
}

// A finale level: no gate, a finale button on the ground left of the start.
inline game::LevelRecord finaleFloor() {
    game::LevelRecord r = game::descendLevel(23);
    r.sceneName = "SolverTest.Finale";
    r.start = {160, 480};
    r.objects = {game::finaleButton("button", {20, 20}, {100, 490})};
    r.mechanics = {game::finaleButton({"button", {{"button", 600, 500}}})};
    return r;
}

}  // namespace solvertest
