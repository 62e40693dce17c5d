// "Floor -1": the block, shaft and gate of "Floor 0", with the spikes moved
// out of the shaft into the corridor, standing and hanging in turn.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level2DecRecord() {
    const LevelRecord floor0 = Level1DecRecord();
    LevelRecord r = descendLevel(2);
    r.dispatchWaitMs = 300;
    r.start = floor0.start;
    r.respawn = floor0.respawn;
    r.objects = join({
        objectsOf(floor0, {"platform1", "platform1U", "gate", "gate2", "gate3"}),
        {
            spike("spike", {3, 10}, {50, 485}),
            spike("spike2", {3, 10}, {80, 430}),
            spike("spike3", {3, 10}, {110, 485}),
            spike("spike4", {3, 10}, {140, 430}),
            spike("spike5", {3, 10}, {170, 485}),
            spike("spike6", {10, 3}, {40, 420}),
        },
    });
    r.gateCentre = floor0.gateCentre;
    r.diamond = floor0.diamond;
    return r;
}

}  // namespace game
