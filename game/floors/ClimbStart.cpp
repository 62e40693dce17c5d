// "Floor 1" (scene "ClimbStart"): the first climb floor, without deadly
// objects, with the tap-to-play card that teaches the controls.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/tap_to_play_card.h"

namespace game {

LevelRecord ClimbStartRecord() {
    LevelRecord r = climbLevel(0);
    r.dispatchWaitMs = 300;
    r.gateDelayMs = 2000;
    r.revealTowardY.reset();  // collapses in place
    r.start = {65, 390};
    r.gateCentre = {270, 55};
    r.objects = join({
        {
            platform("platform1", {270, 450}, {250, 300}),
            platform("platform2", {30, 10}, {110, 80}),
            strip("platform2U", {30, 1}, {110, 86}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        {{"fullscreenButton", &kinds::fullScreenTarget, {1000, 1000}, {270, 45}}},
    });
    r.diamond = {65, 200};
    r.mechanics = {tapToPlayCard()};
    return r;
}

}  // namespace game
