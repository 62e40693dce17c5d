// "Floor 30": the deadly walls and lava ground of "Floor 29", and a lava
// ceiling with a single gap that the water below it leads to. The last floor
// of the water world: its gate fades the music.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/water_zones.h"

namespace game {

LevelRecord Level29Record() {
    LevelRecord r = climbLevel(29);
    r.wallMode = WallMode::Deadly;
    r.towerFrame = towerFrames::roofOverWallsRightWallHigh;
    r.start = {40, 464};
    r.respawn = {40, 464};
    r.playerAfter = "lava";
    r.gateCentre = {210, 70};
    r.objects = join({
        {
            lava("lava", {350, 10}, {155, 495}),
            waterZone("water", {200, 20}, {185, 450}),
            waterZone("water2", {50, 130}, {155, 300}),
            waterZone("water3", {20, 150}, {295, 340}),
            waterZone("water4", {5, 70}, {210, 670}),
        },
        platformWithStrip("platform1", {50, 10}, {210, 95}),
        {
            lava("lava2", {260, 10}, {290, 140}),
            platform("platform3", {50, 10}, {40, 470}),
            lava("lava3", {260, 10}, {10, 140}),
        },
        gate(*r.gateCentre, FirstPost::Left),
    });
    r.diamond = {40, 260};
    r.mechanics = {waterZones({"water", "water2", "water3", "water4"}), gravityResetOnDeath()};
    return r;
}

}  // namespace game
