// "Floor 26": a wide block on the left carries the gate; lava covers the
// ground before it and one small pool hangs over the lava. Three more pools
// lie out of reach inside the ground.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/water_zones.h"

namespace game {

LevelRecord Level25Record() {
    LevelRecord r = climbLevel(25);
    r.start = {280, 500};
    r.respawn = {280, 490};
    r.playerAfter = "lava";
    r.gateCentre = {35, 70};
    r.objects = join({
        {
            lava("lava", {210, 10}, {155, 495}),
            waterZone("water", {20, 35}, {175, 400}),
            waterZone("water2", {20, 20}, {100, 600}),
            waterZone("water3", {20, 20}, {160, 680}),
            waterZone("water4", {20, 20}, {210, 670}),
            spike("spike2", {10, 3}, {300, 50}),
            spike("spike3", {10, 3}, {300, 80}),
            platform("platform1", {250, 500}, {-70, 340}),
        },
        gate(*r.gateCentre, FirstPost::Right),
    });
    r.diamond = {60, 460};
    r.mechanics = {waterZones({"water", "water2", "water3", "water4"}), gravityResetOnDeath()};
    return r;
}

}  // namespace game
