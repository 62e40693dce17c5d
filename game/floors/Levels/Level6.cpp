// "Floor 7": the platforms, spikes, gate, diamond and points of "Floor 4",
// with two upright spikes, each hidden under a darkness zone.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/darkness_zones.h"

namespace game {

LevelRecord Level6Record() {
    const LevelRecord floor4 = Level3Record();
    LevelRecord r = climbLevel(6);
    r.dispatchWaitMs = 300;
    r.start = floor4.start;
    r.respawn = floor4.respawn;
    r.objects = join({floor4.objects,
                      {
                          spike("spike5", {3, 10}, {250, 370}),
                          spike("spike6", {3, 10}, {100, 220}),
                          darknessZone("Darkness1", {180, 100}, {215, 325}),
                          darknessZone("Darkness2", {200, 100}, {115, 175}),
                      }});
    r.gateCentre = floor4.gateCentre;
    r.diamond = floor4.diamond;
    r.mechanics = {darknessZones({"Darkness2", "Darkness1"})};
    return r;
}

}  // namespace game
