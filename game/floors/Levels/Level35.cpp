// "Floor 36": eight short posts in two columns between deadly walls, each
// ending below in lava, up to the gate on a platform in the right wall.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/lava.h"

namespace game {

// Describes a floor of still hazards: it overrides fields of the climbLevel(35) record and, unlike
// Level34Record, assigns no mechanics to move the lava.
LevelRecord Level35Record() {
    LevelRecord r = climbLevel(35);
    r.wallMode = WallMode::Deadly;
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {55, 500};
    r.respawn = {55, 490};
    r.gateCentre = {270, 25};
    // Posts and lava are both 10 wide, so the side faces stay flush and the lava guards just the
    // lower end. In the column at x 120 "platform5" ends at y 325, where "lava" begins; in the one
    // at x 200 "lava6" covers the last 10 units of "platform4", 365 to 375. A post that moves
    // needs its square moved with it.
    r.objects = join({
        platformWithStrip("platform1", {250, 10}, {320, 50}),
        {
            platform("platform2", {10, 50}, {200, 450}),
            platform("platform3", {10, 50}, {120, 415}),
            platform("platform4", {10, 50}, {200, 350}),
            platform("platform5", {10, 50}, {120, 300}),
            platform("platform6", {10, 50}, {200, 250}),
            platform("platform7", {10, 50}, {120, 200}),
            platform("platform8", {10, 50}, {200, 150}),
            platform("platform9", {10, 50}, {120, 100}),
        },
        gate(*r.gateCentre, FirstPost::Right),
        {
            lava("lava", {10, 10}, {120, 330}),
            lava("lava2", {10, 10}, {120, 440}),
            lava("lava3", {10, 10}, {200, 480}),
            lava("lava4", {10, 10}, {120, 230}),
            lava("lava5", {10, 10}, {120, 130}),
            lava("lava6", {10, 10}, {200, 370}),
            lava("lava7", {10, 10}, {200, 270}),
            lava("lava8", {10, 10}, {200, 170}),
        },
    });
    // Halfway between the two columns.
    r.diamond = {160, 260};
    return r;
}

}  // namespace game
