// "Floor -14": a tall post with spikes on its left face to climb past, a low
// post, and the diamond in the one gap of a column of wall spikes.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level15DecRecord() {
    const LevelRecord floorMinus13 = Level14DecRecord();
    LevelRecord r = descendLevel(15);
    r.start = floorMinus13.start;
    r.respawn = floorMinus13.respawn;
    r.objects = join({
        objectsOf(floorMinus13, {"platform1", "platform1U"}),
        {platform("platform2", {40, 420}, {225, 300})},
        objectsOf(floorMinus13, {"platform4", "gate", "gate2", "gate3"}),
        {
            spike("spike", {10, 3}, {200, 95}),
            spike("spike2", {3, 10}, {225, 85}),
            spike("spike3", {10, 3}, {250, 95}),
        },
        objectsOf(floorMinus13, {"spike4"}),
        {spike("spike5", {10, 3}, {200, 195})},
        objectsOf(floorMinus13, {"spike6"}),
        {
            spike("spike7", {10, 3}, {20, 300}),
            spike("spike8", {10, 3}, {20, 350}),
            spike("spike9", {10, 3}, {20, 400}),
            spike("spike10", {10, 3}, {20, 450}),
            spike("spike11", {10, 3}, {20, 425}),
            spike("spike12", {10, 3}, {20, 325}),
            spike("spike13", {10, 3}, {200, 255}),
            spike("spike14", {10, 3}, {200, 300}),
        },
    });
    r.gateCentre = floorMinus13.gateCentre;
    r.diamond = {20, 380};
    return r;
}

}  // namespace game
