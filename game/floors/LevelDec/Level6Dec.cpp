// "Floor -5": the slab and right-hand post of "Floor -4" with one post from
// the ground, further left; a column of spikes lines the wide gap between
// the posts.
#include "game/floors/LevelDec/descent_parts.h"
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

// Starts from descendLevel(6) and fills in one room. The way leads down the right side, under the
// right-hand post, up the gap, over the left post beneath the slab, and down to the gate.
LevelRecord Level6DecRecord() {
    LevelRecord r = descendLevel(6);
    r.dispatchWaitMs = 300;
    r.start = {25, 50};
    r.respawn = {25, 60};
    r.gateCentre = {60, 470};
    // The left post's top is 400 - 250 = 150 and the slab's underside 80 + 25 = 105, so the
    // passage is 45 high. The right post's spikes at x 220 run every 20 from y 220 to 400; spike14
    // fills y 260, out of number order.
    r.objects = join({
        platformWithStripOnEdge("platform1", {270, 50}, {100, 80}),
        platformWithStripOnEdge("platform2", {30, 350}, {240, 230}),
        {platform("platform3", {30, 500}, {120, 400})},
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {100, 400}),   spike("spike2", {10, 3}, {220, 220}),
            spike("spike3", {10, 3}, {220, 400}),  spike("spike4", {10, 3}, {220, 240}),
            spike("spike5", {10, 3}, {260, 60}),   spike("spike6", {10, 3}, {260, 400}),
            spike("spike7", {10, 3}, {260, 260}),  spike("spike8", {10, 3}, {220, 280}),
            spike("spike9", {10, 3}, {220, 300}),  spike("spike10", {10, 3}, {220, 320}),
            spike("spike11", {10, 3}, {220, 340}), spike("spike12", {10, 3}, {220, 360}),
            spike("spike13", {10, 3}, {220, 380}), spike("spike14", {10, 3}, {220, 260}),
            spike("spike15", {10, 3}, {140, 280}), spike("spike16", {10, 3}, {140, 200}),
            spike("spike17", {10, 3}, {140, 360}), spike("spike18", {10, 3}, {140, 160}),
            spike("spike19", {10, 3}, {100, 160}),
        },
    });
    // Just 10 above the topmost spike of that column.
    r.diamond = {220, 210};
    return r;
}

}  // namespace game
