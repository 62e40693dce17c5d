// "Floor 12": the block of "Floor 11" moved left, leaving a narrow corridor
// along the spiked left wall as the only way up.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level11Record() {
    const LevelRecord floor11 = Level10Record();
    LevelRecord r = climbLevel(11);
    r.dispatchWaitMs = 300;
    r.start = {35, 500};
    r.respawn = {35, 490};
    r.objects = join({
        {platform("platform1", {270, 450}, {185, 300})},
        objectsOf(floor11,
                  {"gate", "gate2", "gate3", "spike", "spike2", "spike3", "spike4", "spike5", "spike6", "spike7"}),
        {spike("spike8", {10, 3}, {45, 100})},
    });
    r.gateCentre = floor11.gateCentre;
    r.diamond = {35, 200};
    return r;
}

}  // namespace game
