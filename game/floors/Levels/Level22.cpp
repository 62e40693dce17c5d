// "Floor 23": the first lava, on the ground between the start and the tall
// block that carries the gate; small pools of water rise in steps over it.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/water_zones.h"

namespace game {

LevelRecord Level22Record() {
    LevelRecord r = climbLevel(22);
    r.start = {23, 500};
    r.respawn = {23, 490};
    r.playerAfter = "lava";
    r.gateCentre = {280, 70};
    r.objects = join({
        {
            lava("lava", {190, 10}, {175, 495}),
            waterZone("water", {20, 20}, {40, 450}),
            waterZone("water2", {20, 20}, {100, 400}),
            waterZone("water3", {20, 20}, {160, 380}),
            waterZone("water4", {20, 20}, {210, 370}),
            spike("spike2", {10, 3}, {20, 50}),
            spike("spike3", {10, 3}, {20, 80}),
            platform("platform1", {250, 500}, {390, 340}),
        },
        gate(*r.gateCentre, FirstPost::Right),
    });
    r.diamond = {40, 150};
    r.mechanics = {waterZones({"water", "water2", "water3", "water4"}), gravityResetOnDeath()};
    return r;
}

}  // namespace game
