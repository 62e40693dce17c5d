// "Floor 37": a staircase of three tall posts rising to the right between
// deadly walls, lava on every top and under the two upper ones.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/lava.h"

namespace game {

LevelRecord Level36Record() {
    LevelRecord r = climbLevel(36);
    r.wallMode = WallMode::Deadly;
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {35, 500};
    r.respawn = {35, 490};
    r.gateCentre = {270, 25};
    r.objects = join({
        platformWithStrip("platform1", {250, 10}, {320, 50}),
        {
            platform("platform2", {10, 150}, {70, 450}),
            platform("platform3", {10, 150}, {120, 300}),
            platform("platform4", {10, 150}, {180, 160}),
        },
        gate(*r.gateCentre, FirstPost::Right),
        {
            lava("lava", {10, 10}, {70, 370}),
            lava("lava2", {10, 10}, {120, 380}),
            lava("lava3", {10, 10}, {120, 230}),
            lava("lava4", {10, 10}, {180, 240}),
            lava("lava5", {10, 10}, {180, 80}),
        },
    });
    r.diamond = {160, 260};
    return r;
}

}  // namespace game
