// "Floor 22": the shaft of "Floor 21" opens to the left over a lower block,
// and a thin platform across the water stops a straight rise.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/water_zones.h"

namespace game {

LevelRecord Level21Record() {
    const LevelRecord floor21 = Level20Record();
    LevelRecord r = climbLevel(21);
    r.start = floor21.start;
    r.respawn = floor21.respawn;
    r.objects = join({
        {waterZone("water", {200, 300}, {110, 250})},
        objectsOf(floor21, {"platform1"}),
        {
            platform("platform2", {250, 10}, {180, 150}),
            platform("platform3", {250, 500}, {0, 440}),
        },
        objectsOf(floor21, {"gate", "gate2", "gate3", "spike2", "spike3", "spike4", "spike5"}),
    });
    r.gateCentre = floor21.gateCentre;
    r.diamond = floor21.diamond;
    r.mechanics = {waterZones({"water"})};
    return r;
}

}  // namespace game
