// "Floor 15": the spiked block of "Floor 14" without its button; a short
// platform high on the left is the way across.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level14Record() {
    const LevelRecord floor14 = Level13Record();
    LevelRecord r = climbLevel(14);
    r.start = floor14.start;
    r.respawn = floor14.respawn;
    r.objects = join({
        objectsOf(floor14, {"spike", "spike2", "spike3", "spike4", "spike5", "spike6", "spike7", "spike8", "platform1",
                            "gate", "gate2", "gate3"}),
        {
            platform("platform2", {40, 10}, {130, 75}),
            strip("platform2U", {40, 1}, {130, 81}),
        },
    });
    r.gateCentre = floor14.gateCentre;
    r.diamond = floor14.diamond;
    return r;
}

}  // namespace game
