// "Floor 22": the shaft of "Floor 21" opens to the left over a lower block,
// and a thin platform across the water stops a straight rise.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/water_zones.h"

namespace game {

LevelRecord Level21Record() {
    LevelRecord r = climbLevel(21);
    r.start = {165, 500};
    r.respawn = {165, 490};
    r.gateCentre = {270, 70};
    r.objects = join({
        {
            waterZone("water", {200, 300}, {110, 250}),
            platform("platform1", {250, 500}, {330, 340}),
            platform("platform2", {250, 10}, {180, 150}),
            platform("platform3", {250, 500}, {0, 440}),
        },
        gate(*r.gateCentre, FirstPost::Right),
        {
            spike("spike2", {3, 10}, {130, 0}),
            spike("spike3", {3, 10}, {150, 0}),
            spike("spike4", {3, 10}, {170, 0}),
            spike("spike5", {3, 10}, {190, 0}),
        },
    });
    r.diamond = {40, 30};
    r.mechanics = {waterZones({"water"})};
    return r;
}

}  // namespace game
