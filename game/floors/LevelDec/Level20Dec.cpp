// "Floor -19": the dividers of "Floor -18" with the top platform's gap moved
// to the right wall, one more spike on the second divider, and the gate down
// in the left part.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level20DecRecord() {
    const LevelRecord floorMinus18 = Level19DecRecord();
    LevelRecord r = descendLevel(20);
    r.gateDelayMs = 2000;
    r.start = {25, 30};
    r.respawn = {25, 30};
    r.gateCentre = {70, 470};
    r.objects = join({
        {
            platform("platform1", {270, 10}, {140, 35}),
            strip("platform1U", {270, 1}, {140, 41}),
        },
        objectsOf(floorMinus18, {"platform4", "platform4U", "platform5", "platform6"}),
        gate(*r.gateCentre, FirstPost::Left),
        objectsOf(floorMinus18,
                  {"spike", "spike2", "spike3", "spike4", "spike5", "spike6", "spike7", "spike8", "spike9", "spike10",
                   "spike11", "spike12", "spike13", "spike14", "spike15", "spike16", "spike17", "spike18", "spike19"}),
        {spike("spike20", {10, 3}, {260, 120})},
    });
    r.diamond = {200, 450};
    return r;
}

}  // namespace game
