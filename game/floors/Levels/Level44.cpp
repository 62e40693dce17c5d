// "Floor 45": the building of "Floor 44" the other way round: in at the foot
// of the left shaft, through the corridor, up the right and back over the
// top to the gate above the closed left shaft.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level44Record() {
    const LevelRecord floor44 = Level43Record();
    LevelRecord r = climbLevel(44);
    r.towerFrame = floor44.towerFrame;
    r.start = {30, 500};
    r.respawn = {30, 490};
    r.gateCentre = {45, 25};
    r.objects = join({
        objectsOf(floor44,
                  {"house", "houseU", "house2", "spike2", "spike3", "spike4", "spike5", "spike7", "spike8", "spike9",
                   "spike10", "spike11", "spike12", "spike13", "spike14", "spike15", "spike16", "spike17", "spike18"}),
        {spike("spike19", {10, 3}, {275, 60})},
        objectsOf(floor44, {"spike6"}),
        {
            platform("platform1", {250, 10}, {30, 50}),
            strip("platform1U", {250, 1}, {30, 56}),
        },
        gate(*r.gateCentre, FirstPost::Left),
    });
    r.diamond = {290, 410};
    return r;
}

}  // namespace game
