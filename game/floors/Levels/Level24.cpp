// "Floor 25": a block in the middle carries the gate, with lava beneath it
// and a tall column of water on either side under the roof spikes.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/water_zones.h"

namespace game {

LevelRecord Level24Record() {
    LevelRecord r = climbLevel(24);
    r.start = {23, 500};
    r.respawn = {23, 490};
    r.playerAfter = "lava";
    r.gateCentre = {165, 70};
    r.objects = join({
        {
            lava("lava", {100, 10}, {160, 495}),
            waterZone("water", {90, 400}, {40, 150}),
            waterZone("water3", {90, 400}, {280, 150}),
            spike("spike2", {3, 10}, {20, 0}),
            spike("spike3", {3, 10}, {30, 0}),
            spike("spike4", {3, 10}, {40, 0}),
            spike("spike5", {3, 10}, {50, 0}),
            spike("spike6", {3, 10}, {60, 0}),
            spike("spike7", {3, 10}, {260, 0}),
            spike("spike8", {3, 10}, {270, 0}),
            spike("spike9", {3, 10}, {280, 0}),
            spike("spike10", {3, 10}, {290, 0}),
            spike("spike11", {3, 10}, {300, 0}),
            platform("platform1", {150, 300}, {160, 240}),
        },
        gate(*r.gateCentre, FirstPost::Right),
    });
    r.diamond = {280, 150};
    r.mechanics = {waterZones({"water", "water3"}), gravityResetOnDeath()};
    return r;
}

}  // namespace game
