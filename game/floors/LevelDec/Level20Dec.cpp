// "Floor -19": the dividers of "Floor -18" with the top platform's gap moved
// to the right wall, one more spike on the second divider, and the gate down
// in the left part.
#include "game/floors/LevelDec/descent_parts.h"
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

// Builds the record on top of descendLevel(20) and restates the whole layout in its own numbers,
// so edits to the two floors before it do not reach this one. The way runs right along the top
// platform, over the second divider, down between the dividers and left through the gap.
LevelRecord Level20DecRecord() {
    LevelRecord r = descendLevel(20);
    r.gateDelayMs = 2000;
    r.start = {25, 30};
    r.respawn = {25, 30};
    // Set before the object list, which dereferences it to place the gate.
    r.gateCentre = {70, 470};
    // The first divider's upper piece ends at 170 + 140 = 310 and the lower begins at 430 - 100 =
    // 330, leaving a gap 20 high.
    r.objects = join({
        platformWithStrip("platform1", {270, 10}, {140, 35}),
        platformWithStripOnEdge("platform4", {20, 280}, {180, 170}),
        {
            platform("platform5", {20, 200}, {180, 430}),
            platform("platform6", {20, 400}, {245, 315}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {165, 65}),    spike("spike2", {10, 3}, {165, 120}),
            spike("spike3", {10, 3}, {165, 175}),  spike("spike4", {10, 3}, {165, 230}),
            spike("spike5", {10, 3}, {195, 230}),  spike("spike6", {10, 3}, {195, 175}),
            spike("spike7", {10, 3}, {195, 120}),  spike("spike8", {10, 3}, {195, 65}),
            spike("spike9", {10, 3}, {195, 285}),  spike("spike10", {10, 3}, {165, 285}),
            spike("spike11", {10, 3}, {165, 340}), spike("spike12", {10, 3}, {195, 340}),
            spike("spike13", {10, 3}, {165, 395}), spike("spike14", {10, 3}, {195, 395}),
            spike("spike15", {10, 3}, {230, 340}), spike("spike16", {10, 3}, {230, 285}),
            spike("spike17", {10, 3}, {230, 230}), spike("spike18", {10, 3}, {230, 175}),
            spike("spike19", {10, 3}, {230, 120}), spike("spike20", {10, 3}, {260, 120}),
        },
    });
    // Between the dividers but below the gap, so it costs a detour.
    r.diamond = {200, 450};
    return r;
}

}  // namespace game
