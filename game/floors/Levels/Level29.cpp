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
    const LevelRecord floor29 = Level28Record();
    LevelRecord r = climbLevel(29);
    r.wallMode = floor29.wallMode;
    r.towerFrame = floor29.towerFrame;
    r.start = {40, 464};
    r.respawn = {40, 464};
    r.playerAfter = "lava";
    r.objects = join({
        objectsOf(floor29, {"lava"}),
        {
            waterZone("water", {200, 20}, {185, 450}),
            waterZone("water2", {50, 130}, {155, 300}),
            waterZone("water3", {20, 150}, {295, 340}),
            waterZone("water4", {5, 70}, {210, 670}),
        },
        objectsOf(floor29, {"platform1", "platform1U"}),
        {
            lava("lava2", {260, 10}, {290, 140}),
            platform("platform3", {50, 10}, {40, 470}),
            lava("lava3", {260, 10}, {10, 140}),
        },
        objectsOf(floor29, {"gate", "gate2", "gate3"}),
    });
    r.gateCentre = floor29.gateCentre;
    r.diamond = {40, 260};
    r.mechanics = {waterZones({"water", "water2", "water3", "water4"}), gravityResetOnDeath()};
    return r;
}

}  // namespace game
