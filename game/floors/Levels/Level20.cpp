// "Floor 21": the first water. A shaft between two blocks is filled with
// water that lifts the square from the ground towards the top; the gate
// stands on the right block, the diamond above the left.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/water_zones.h"

namespace game {

LevelRecord Level20Record() {
    LevelRecord r = climbLevel(20);
    r.start = {165, 500};
    r.respawn = {165, 490};
    r.gateCentre = {270, 70};
    r.objects = join({
        {
            waterZone("water", {100, 300}, {160, 250}),
            platform("platform1", {250, 500}, {330, 340}),
            platform("platform2", {250, 500}, {0, 340}),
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
    // Its only deadly objects hang far above the water, so no death happens
    // in it and the floor needs no gravity reset.
    r.mechanics = {waterZones({"water"})};
    return r;
}

}  // namespace game
