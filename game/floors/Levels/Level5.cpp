// "Floor 6": a column of small platforms leads up into a narrow gap between
// two wide platforms, with a spike on each edge of the gap.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

// Places two wide platforms whose inner edges, at x 120 and 200, leave a gap 80 wide centred on
// the column at 160. The spikes take 10 from each side, so 60 remains between them. Level9Record
// copies the wide platforms, the gate and the respawn point from here.
LevelRecord Level5Record() {
    LevelRecord r = climbLevel(5);
    r.dispatchWaitMs = 300;
    r.start = {45, 500};
    r.respawn = {45, 490};
    r.gateCentre = {270, 70};
    // Each strip lies along the underside of its platform and moves with it: 115 plus half of 50
    // gives 140, and for the small ones 450 plus 5 gives 455, with the strip at 456.
    r.objects = join({
        {
            platform("platform1", {250, 50}, {325, 115}),
            strip("platform1U", {250, 1}, {325, 140}),
            platform("platform2", {250, 50}, {-5, 115}),
            strip("platform2U", {250, 1}, {-5, 140}),
            platform("platform3", {10, 10}, {160, 450}),
            strip("platform3U", {10, 1}, {160, 456}),
            platform("platform4", {10, 10}, {160, 400}),
            strip("platform4U", {10, 1}, {160, 406}),
            platform("platform5", {10, 10}, {160, 350}),
            strip("platform5U", {10, 1}, {160, 356}),
            platform("platform6", {10, 10}, {160, 300}),
            strip("platform6U", {10, 1}, {160, 306}),
            platform("platform7", {10, 10}, {160, 250}),
            strip("platform7U", {10, 1}, {160, 256}),
            platform("platform8", {10, 10}, {160, 200}),
            strip("platform8U", {10, 1}, {160, 206}),
            platform("platform9", {10, 10}, {160, 140}),
            strip("platform9U", {10, 1}, {160, 146}),
        },
        gate(*r.gateCentre, FirstPost::Right),
        {
            spike("spike2", {10, 3}, {125, 100}),
            spike("spike3", {10, 3}, {195, 100}),
        },
    });
    r.diamond = {40, 30};
    return r;
}

}  // namespace game
