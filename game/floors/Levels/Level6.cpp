// "Floor 7": three wide platforms reaching alternately from the right and the
// left wall, as on "Floor 4", with two upright spikes, each hidden under a
// darkness zone.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/darkness_zones.h"

namespace game {

LevelRecord Level6Record() {
    LevelRecord r = climbLevel(6);
    r.dispatchWaitMs = 300;
    r.start = {285, 500};
    r.respawn = {265, 490};
    r.gateCentre = {270, 55};
    r.objects = join({
        platformWithStrip("platform1", {250, 50}, {200, 100}),
        platformWithStrip("platform2", {250, 50}, {200, 400}),
        platformWithStrip("platform3", {250, 50}, {120, 250}),
        gate(*r.gateCentre, FirstPost::Right),
        {
            spike("spike2", {10, 3}, {70, 80}),
            spike("spike3", {10, 3}, {250, 230}),
            spike("spike4", {10, 3}, {70, 380}),
            spike("spike5", {3, 10}, {250, 370}),
            spike("spike6", {3, 10}, {100, 220}),
            darknessZone("Darkness1", {180, 100}, {215, 325}),
            darknessZone("Darkness2", {200, 100}, {115, 175}),
        },
    });
    r.diamond = {20, 300};
    r.mechanics = {darknessZones({"Darkness2", "Darkness1"})};
    return r;
}

}  // namespace game
