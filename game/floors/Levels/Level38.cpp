// "Floor 39": platforms and stepping blocks up to the gate shelf in the left
// wall, as on "Floor 38", crossed by two rows of the lava sweep every 2000 ms.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/lava_shuttle.h"

namespace game {

LevelRecord Level38Record() {
    LevelRecord r = climbLevel(38);
    r.wallMode = WallMode::Deadly;
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {55, 500};
    r.respawn = {55, 490};
    r.gateCentre = {50, 25};
    r.objects = join({
        platformWithStrip("platform1", {250, 10}, {-30, 50}),
        platformWithStrip("platform2", {130, 10}, {160, 450}),
        platformWithStrip("platform3", {100, 10}, {160, 290}),
        platformWithStrip("platform4", {130, 10}, {160, 130}),
        platformWithStrip("platform5", {10, 10}, {260, 330}),
        platformWithStrip("platform6", {10, 10}, {230, 390}),
        platformWithStrip("platform7", {10, 10}, {60, 170}),
        platformWithStrip("platform8", {10, 10}, {100, 230}),
        platformWithStrip("platform9", {10, 10}, {140, 70}),
        gate(*r.gateCentre, FirstPost::Left),
        {
            lava("lava", {300, 10}, {kSweepLeftWait, 360}),
            lava("lava2", {300, 10}, {kSweepRightWait, 360}),
            lava("lava3", {300, 10}, {kSweepLeftWait, 200}),
            lava("lava4", {300, 10}, {kSweepRightWait, 200}),
        },
    });
    r.diamond = {240, 470};
    r.mechanics = {lavaSweep({{"lava", "lava2"}, {"lava3", "lava4"}}, 2000)};
    return r;
}

}  // namespace game
