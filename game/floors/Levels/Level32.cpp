// "Floor 33": lava from wall to wall between deadly walls; a zigzag of small
// blocks from the start platform up to the exit platform of "Floor 32".
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/lava.h"

namespace game {

// Reuses the start platform, exit platform and gate of Level31Record and fills the space between
// with small blocks. Their numbers do not follow the climb, which runs 3, 5, 2, 6, 7, 8, 9, 10.
LevelRecord Level32Record() {
    const LevelRecord floor32 = Level31Record();
    LevelRecord r = climbLevel(32);
    // Level31Record sets neither the wall mode nor the frame, so both are set here.
    r.wallMode = WallMode::Deadly;
    r.towerFrame.roofAfterWalls = true;
    r.start = {30, 445};
    r.respawn = {30, 445};
    r.playerAfter = "lava";
    // platform7 is 14 wide, not 10, because spike4 stands in its middle: 3 wide, it leaves 5.5
    // units free on either side.
    r.objects = join({
        {
            lava("lava", {340, 10}, {165, 495}),
            spike("spike4", {3, 10}, {140, 292}),
        },
        objectsOf(floor32, {"platform1", "platform1U"}),
        platformWithStrip("platform2", {10, 10}, {260, 340}),
        platformWithStrip("platform3", {10, 10}, {160, 430}),
        objectsOf(floor32, {"platform4", "platform4U"}),
        platformWithStrip("platform5", {10, 10}, {200, 370}),
        platformWithStrip("platform6", {10, 10}, {200, 300}),
        platformWithStrip("platform7", {14, 10}, {140, 300}),
        platformWithStrip("platform8", {10, 10}, {60, 250}),
        platformWithStrip("platform9", {10, 10}, {120, 190}),
        platformWithStrip("platform10", {10, 10}, {190, 140}),
        objectsOf(floor32, {"gate", "gate2", "gate3"}),
    });
    r.gateCentre = floor32.gateCentre;
    r.diamond = {230, 300};
    r.mechanics = {gravityResetOnDeath()};
    return r;
}

}  // namespace game
