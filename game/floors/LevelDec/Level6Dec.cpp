// "Floor -5": the slab and right-hand post of "Floor -4" with one post from
// the ground, further left; a column of spikes lines the wide gap between
// the posts.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level6DecRecord() {
    // The whole previous floor is built here only to copy from, so moving its start, gate, diamond
    // or any entry named below moves this floor's too.
    const LevelRecord floorMinus4 = Level5DecRecord();
    LevelRecord r = descendLevel(6);
    r.dispatchWaitMs = 300;
    r.start = floorMinus4.start;
    r.respawn = floorMinus4.respawn;
    // The spikes sit against the posts' faces: platform2 is 30 wide at x 240, so its left face is
    // at 225, and a spike 10 wide at x 220 spans 215 to 225. Shifting a post means shifting its
    // spikes.
    r.objects = join({
        objectsOf(floorMinus4, {"platform1", "platform1U", "platform2", "platform2U"}),
        {platform("platform3", {30, 500}, {120, 400})},
        objectsOf(floorMinus4, {"gate", "gate2", "gate3", "spike", "spike2", "spike3"}),
        {spike("spike4", {10, 3}, {220, 240})},
        objectsOf(floorMinus4, {"spike5", "spike6"}),
        {
            spike("spike7", {10, 3}, {260, 260}),
            spike("spike8", {10, 3}, {220, 280}),
            spike("spike9", {10, 3}, {220, 300}),
            spike("spike10", {10, 3}, {220, 320}),
            spike("spike11", {10, 3}, {220, 340}),
            spike("spike12", {10, 3}, {220, 360}),
            spike("spike13", {10, 3}, {220, 380}),
            spike("spike14", {10, 3}, {220, 260}),
            spike("spike15", {10, 3}, {140, 280}),
            spike("spike16", {10, 3}, {140, 200}),
            spike("spike17", {10, 3}, {140, 360}),
            spike("spike18", {10, 3}, {140, 160}),
            spike("spike19", {10, 3}, {100, 160}),
        },
    });
    // The gate entries copied above were laid out round this centre, so both must come from the
    // same floor.
    r.gateCentre = floorMinus4.gateCentre;
    r.diamond = floorMinus4.diamond;
    return r;
}

}  // namespace game
