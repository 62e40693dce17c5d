// "Floor 40": one column of stepping blocks up to the gate shelf in the left
// wall, as on "Floor 38", crossed by three rows of the lava sweep every
// 3700 ms. The last floor of the fire world: its gate fades the music.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/lava_shuttle.h"

namespace game {

LevelRecord Level39Record() {
    LevelRecord r = climbLevel(39);
    r.wallMode = WallMode::Deadly;
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {55, 500};
    r.respawn = {55, 490};
    r.gateCentre = {50, 25};
    r.objects = join({
        platformWithStrip("platform1", {250, 10}, {-30, 50}),
        platformWithStrip("platform2", {10, 10}, {160, 450}),
        platformWithStrip("platform3", {10, 10}, {160, 290}),
        platformWithStrip("platform4", {10, 10}, {160, 130}),
        platformWithStrip("platform5", {10, 10}, {160, 330}),
        platformWithStrip("platform6", {10, 10}, {160, 390}),
        platformWithStrip("platform7", {10, 10}, {160, 170}),
        platformWithStrip("platform8", {10, 10}, {160, 230}),
        platformWithStrip("platform9", {10, 10}, {160, 70}),
        gate(*r.gateCentre, FirstPost::Left),
        {
            lava("lava", {300, 10}, {kSweepLeftWait, 360}),
            lava("lava2", {300, 10}, {kSweepRightWait, 360}),
            lava("lava5", {300, 10}, {kSweepLeftWait, 280}),
            lava("lava6", {300, 10}, {kSweepRightWait, 280}),
            lava("lava7", {300, 10}, {kSweepLeftWait, 130}),
            lava("lava8", {300, 10}, {kSweepRightWait, 130}),
        },
    });
    r.diamond = {140, 270};
    r.mechanics = {lavaSweep({{"lava", "lava2"}, {"lava5", "lava6"}, {"lava7", "lava8"}}, 3700)};
    return r;
}

}  // namespace game
