#include "game/floors/ClimbStart.h"

#include "game/floors/TapToPlayCard.h"

namespace game {

LevelRecord ClimbStartRecord() {
    LevelRecord r = climbLevel(0);
    r.revealTowardY.reset();  // collapses in place
    r.start = {65, 390};
    r.objects = {
        platform("platform1", {270, 450}, {250, 300}),
        platform("platform2", {30, 10}, {110, 80}),
        strip("platform2U", {30, 1}, {110, 86}),
        gatePart("gate", {10, 40}, {260, 55}),
        gatePart("gate2", {10, 40}, {280, 55}),
        gatePart("gate3", {40, 10}, {270, 45}),
        {"fullscreenButton", &kinds::fullScreenTarget, {1000, 1000}, {270, 45}},
    };
    r.gateCentre = vx::Vec2{270, 55};
    r.diamond = vx::Vec2{65, 200};
    r.mechanics = {tapToPlayCard()};
    return r;
}

}  // namespace game
