// "Floor -15": the zig-zag of "Floor -12" carried on down to nine platforms,
// with a grid of 21 upright spikes on seven of them.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level16DecRecord() {
    LevelRecord r = descendLevel(16);
    // Places are centres, so platform1 spans x 45 to 315 and y 30 to 40, and the start lies on its
    // top edge.
    r.start = {275, 30};
    r.respawn = {275, 30};
    // Set before the objects are joined, because the gate is placed from it and reading an empty
    // optional is undefined.
    r.gateCentre = {270, 470};
    // Platform centres alternate between x 180 and 130, leaving a gap of 45 at the left, then 55
    // at the right, of the 320-wide screen. A spike's y is its platform's less 10: at 65, over
    // platform3 at 75, its foot meets the platform's top at 70.
    r.objects = join({
        platformWithStrip("platform1", {270, 10}, {180, 35}),
        platformWithStrip("platform3", {270, 10}, {130, 75}),
        platformWithStrip("platform4", {270, 10}, {180, 115}),
        platformWithStrip("platform5", {270, 10}, {130, 155}),
        platformWithStrip("platform6", {270, 10}, {180, 195}),
        platformWithStrip("platform7", {270, 10}, {130, 235}),
        platformWithStrip("platform8", {270, 10}, {180, 280}),
        platformWithStrip("platform9", {270, 10}, {130, 330}),
        platformWithStrip("platform10", {270, 10}, {180, 380}),
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {3, 10}, {125, 65}),    spike("spike2", {3, 10}, {160, 65}),
            spike("spike3", {3, 10}, {195, 65}),   spike("spike4", {3, 10}, {125, 105}),
            spike("spike5", {3, 10}, {160, 105}),  spike("spike6", {3, 10}, {195, 105}),
            spike("spike7", {3, 10}, {125, 145}),  spike("spike8", {3, 10}, {160, 145}),
            spike("spike9", {3, 10}, {195, 145}),  spike("spike10", {3, 10}, {125, 185}),
            spike("spike11", {3, 10}, {160, 185}), spike("spike12", {3, 10}, {195, 185}),
            spike("spike13", {3, 10}, {125, 225}), spike("spike14", {3, 10}, {160, 225}),
            spike("spike15", {3, 10}, {195, 225}), spike("spike16", {3, 10}, {125, 270}),
            spike("spike17", {3, 10}, {160, 270}), spike("spike18", {3, 10}, {195, 270}),
            spike("spike19", {3, 10}, {125, 320}), spike("spike20", {3, 10}, {160, 320}),
            spike("spike21", {3, 10}, {195, 320}),
        },
    });
    // Over the right-hand gap past platform9, which ends at x 265, and under the end of platform8.
    r.diamond = {290, 300};
    return r;
}

}  // namespace game
