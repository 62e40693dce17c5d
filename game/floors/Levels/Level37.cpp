// "Floor 38": a column of three posts in the middle between deadly walls,
// with lava hanging under the upper two and on top of the highest; the gate
// on a platform in the left wall.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/lava.h"

namespace game {

LevelRecord Level37Record() {
    LevelRecord r = climbLevel(37);
    r.wallMode = WallMode::Deadly;
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {55, 500};
    r.respawn = {55, 490};
    r.gateCentre = {50, 25};
    r.objects = join({
        platformWithStrip("platform1", {250, 10}, {-30, 50}),
        {
            platform("platform2", {10, 130}, {160, 450}),
            platform("platform3", {10, 130}, {160, 290}),
            platform("platform4", {10, 130}, {160, 130}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        {
            lava("lava", {10, 10}, {160, 360}),
            lava("lava3", {10, 10}, {160, 200}),
            lava("lava5", {10, 10}, {160, 70}),
        },
    });
    r.diamond = {240, 470};
    return r;
}

}  // namespace game
