// "Floor 27": a post splits the ground: lava on the left, the start on the
// right. A pool left of the post lifts the square; another floats off the tip
// of the ledge that carries the gate.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/water_zones.h"

namespace game {

LevelRecord Level26Record() {
    LevelRecord r = climbLevel(26);
    r.start = {280, 500};
    r.respawn = {280, 490};
    r.playerAfter = "lava";
    r.gateCentre = {35, 70};
    r.objects = join({
        {
            lava("lava", {240, 10}, {135, 495}),
            waterZone("water", {40, 150}, {205, 400}),
            waterZone("water2", {20, 20}, {110, 100}),
            waterZone("water3", {20, 20}, {160, 680}),
            waterZone("water4", {20, 20}, {210, 670}),
            spike("spike2", {10, 3}, {300, 50}),
            spike("spike3", {10, 3}, {300, 80}),
            spike("spike4", {10, 3}, {270, 150}),
        },
        platformWithStrip("platform1", {250, 10}, {-30, 95}),
        {platform("platform2", {10, 400}, {260, 340})},
        gate(*r.gateCentre, FirstPost::Right),
    });
    r.diamond = {40, 440};
    r.mechanics = {waterZones({"water", "water2", "water3", "water4"}), gravityResetOnDeath()};
    return r;
}

}  // namespace game
