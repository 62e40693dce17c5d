// "Floor -20": the top platform split by the first divider, which reaches
// into the roof; the second divider now stands left of it, so the way runs
// down the right, through the gap, up the middle corridor and over to the
// gate on the left. Two spikes share one spot.
#include "game/floors/LevelDec/descent_parts.h"
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level21DecRecord() {
    LevelRecord r = descendLevel(21);
    r.gateDelayMs = 2000;
    r.start = {205, 30};
    r.respawn = {205, 30};
    r.gateCentre = {70, 470};
    r.objects = join({
        platformWithStrip("platform1", {65, 10}, {73, 35}),
        platformWithStripOnEdge("platform4", {20, 320}, {180, 150}),
        {
            platform("platform5", {20, 200}, {180, 430}),
            platform("platform6", {20, 490}, {115, 275}),
        },
        platformWithStrip("platform7", {90, 10}, {235, 35}),
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {165, 65}),    spike("spike2", {10, 3}, {165, 120}),
            spike("spike3", {10, 3}, {165, 175}),  spike("spike4", {10, 3}, {165, 230}),
            spike("spike5", {10, 3}, {195, 230}),  spike("spike6", {10, 3}, {195, 175}),
            spike("spike7", {10, 3}, {195, 120}),  spike("spike8", {10, 3}, {195, 65}),
            spike("spike9", {10, 3}, {195, 285}),  spike("spike10", {10, 3}, {165, 285}),
            spike("spike11", {10, 3}, {165, 340}), spike("spike12", {10, 3}, {195, 340}),
            spike("spike13", {10, 3}, {165, 395}), spike("spike14", {10, 3}, {195, 395}),
            spike("spike15", {10, 3}, {130, 340}), spike("spike16", {10, 3}, {130, 285}),
            spike("spike17", {10, 3}, {130, 230}), spike("spike18", {10, 3}, {130, 175}),
            spike("spike19", {10, 3}, {130, 120}), spike("spike20", {10, 3}, {130, 120}),
        },
    });
    r.diamond = {85, 50};
    return r;
}

}  // namespace game
