// "Floor -17": one divider from just below the top platform into the ground,
// spiked on both faces; the only way over is the narrow gap at its top.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level18DecRecord() {
    const LevelRecord floorMinus16 = Level17DecRecord();
    LevelRecord r = descendLevel(18);
    r.start = floorMinus16.start;
    r.respawn = floorMinus16.respawn;
    r.objects = join({
        objectsOf(floorMinus16, {"platform1", "platform1U"}),
        {platform("platform4", {20, 480}, {180, 300})},
        objectsOf(floorMinus16, {"gate", "gate2", "gate3", "spike", "spike2", "spike3", "spike4", "spike5", "spike6",
                                 "spike7", "spike8"}),
        {
            spike("spike9", {10, 3}, {195, 285}),
            spike("spike10", {10, 3}, {165, 285}),
            spike("spike11", {10, 3}, {165, 340}),
            spike("spike12", {10, 3}, {195, 340}),
            spike("spike13", {10, 3}, {165, 395}),
            spike("spike14", {10, 3}, {195, 395}),
        },
    });
    r.gateCentre = floorMinus16.gateCentre;
    r.diamond = {200, 250};
    return r;
}

}  // namespace game
