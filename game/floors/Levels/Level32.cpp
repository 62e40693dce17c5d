// "Floor 33": lava from wall to wall between deadly walls; a zigzag of small
// blocks from the start platform up to the exit platform, both placed as on
// "Floor 32".
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/lava.h"

namespace game {

LevelRecord Level32Record() {
    LevelRecord r = climbLevel(32);
    r.wallMode = WallMode::Deadly;
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {30, 445};
    r.respawn = {30, 445};
    r.playerAfter = "lava";
    r.gateCentre = {280, 70};
    r.objects = join({
        {
            lava("lava", {340, 10}, {165, 495}),
            spike("spike4", {3, 10}, {140, 292}),
        },
        platformWithStrip("platform1", {250, 10}, {340, 95}),
        platformWithStrip("platform2", {10, 10}, {260, 340}),
        platformWithStrip("platform3", {10, 10}, {160, 430}),
        platformWithStrip("platform4", {70, 10}, {30, 450}),
        platformWithStrip("platform5", {10, 10}, {200, 370}),
        platformWithStrip("platform6", {10, 10}, {200, 300}),
        platformWithStrip("platform7", {14, 10}, {140, 300}),
        platformWithStrip("platform8", {10, 10}, {60, 250}),
        platformWithStrip("platform9", {10, 10}, {120, 190}),
        platformWithStrip("platform10", {10, 10}, {190, 140}),
        gate(*r.gateCentre, FirstPost::Left),
    });
    r.diamond = {230, 300};
    r.mechanics = {gravityResetOnDeath()};
    return r;
}

}  // namespace game
