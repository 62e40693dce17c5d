// "Floor 29": the side walls kill and lava covers the whole ground; three
// pools and two lava blocks lie between the start platform and the gate,
// high in the tower.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/water_zones.h"

namespace game {

LevelRecord Level28Record() {
    LevelRecord r = climbLevel(28);
    r.wallMode = WallMode::Deadly;
    r.towerFrame = towerFrames::roofOverWallsRightWallHigh;
    r.start = {160, 464};
    r.respawn = {160, 464};
    r.playerAfter = "lava";
    r.gateCentre = {210, 70};
    r.objects = join({
        {
            lava("lava", {350, 10}, {155, 495}),
            waterZone("water", {50, 50}, {205, 400}),
            waterZone("water2", {50, 50}, {160, 300}),
            waterZone("water3", {50, 50}, {210, 150}),
            waterZone("water4", {20, 20}, {210, 670}),
        },
        platformWithStrip("platform1", {50, 10}, {210, 95}),
        {
            lava("lava2", {50, 10}, {205, 340}),
            platform("platform3", {50, 10}, {160, 470}),
            lava("lava3", {50, 10}, {160, 220}),
        },
        gate(*r.gateCentre, FirstPost::Left),
    });
    r.diamond = {240, 130};
    r.mechanics = {waterZones({"water", "water2", "water3", "water4"}), gravityResetOnDeath()};
    return r;
}

}  // namespace game
