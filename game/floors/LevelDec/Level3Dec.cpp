// "Floor -2": the shelves, spikes and diamond of "Floor 4" played from the
// top down, to a gate on the ground.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level3DecRecord() {
    const LevelRecord floor4 = Level3Record();
    LevelRecord r = descendLevel(3);
    r.dispatchWaitMs = 300;
    r.start = {285, 70};
    r.respawn = {265, 72};
    r.gateCentre = {270, 470};
    r.objects = join({
        objectsOf(floor4, {"platform1", "platform1U", "platform2", "platform2U", "platform3", "platform3U"}),
        gate(*r.gateCentre, FirstPost::Right),
        objectsOf(floor4, {"spike2", "spike3", "spike4"}),
    });
    r.diamond = floor4.diamond;
    return r;
}

}  // namespace game
