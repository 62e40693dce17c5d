// "Floor 24": the lava and the gate block of "Floor 23"; a standing and a
// hanging block make three lanes of water, the outer ones under roof spikes.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/water_zones.h"

namespace game {

// Builds the floor's record on top of climbLevel(23), then ties the objects to their mechanics by
// id: each water zone named in the object list is named again in the mechanics list.
LevelRecord Level23Record() {
    LevelRecord r = climbLevel(23);
    r.start = {23, 500};
    r.respawn = {23, 490};
    r.playerAfter = "lava";
    // Has to be set before the object list, which dereferences it to place the gate.
    r.gateCentre = {285, 70};
    // Positions are centres and y grows downwards: platform2 spans y 90 to 590, so it is crossed
    // over its top, while platform3 ends at 350 and is passed underneath, where the middle and
    // right lanes both hold water from 250 to 350.
    r.objects = join({
        {
            lava("lava", {190, 10}, {175, 495}),
            waterZone("water", {50, 400}, {40, 150}),
            waterZone("water2", {50, 400}, {140, 450}),
            waterZone("water3", {50, 400}, {240, 150}),
        },
        {
            spike("spike2", {3, 10}, {20, 0}),
            spike("spike3", {3, 10}, {30, 0}),
            spike("spike4", {3, 10}, {40, 0}),
            spike("spike5", {3, 10}, {50, 0}),
            spike("spike6", {3, 10}, {60, 0}),
            spike("spike7", {3, 10}, {220, 0}),
            spike("spike8", {3, 10}, {230, 0}),
            spike("spike9", {3, 10}, {240, 0}),
            spike("spike10", {3, 10}, {250, 0}),
            spike("spike11", {3, 10}, {260, 0}),
        },
        {
            platform("platform1", {250, 500}, {390, 340}),
            platform("platform2", {50, 500}, {90, 340}),
            platform("platform3", {50, 500}, {190, 100}),
            strip("platform3U", {50, 1}, {190, 352}),
        },
        gate(*r.gateCentre, FirstPost::Right),
    });
    r.diamond = {40, 150};
    // The roof spikes at y 0 lie inside the outer lanes, whose water spans y -50 to 350, so the
    // square can die in water and the gravity reset is needed.
    r.mechanics = {waterZones({"water", "water2", "water3"}), gravityResetOnDeath()};
    return r;
}

}  // namespace game
