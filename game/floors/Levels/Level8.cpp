// "Floor 9": one tall platform in the middle carries the gate; spikes stick
// out of its faces and the side walls, and two of them move.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/moving_spikes.h"

namespace game {

LevelRecord Level8Record() {
    LevelRecord r = climbLevel(8);
    r.dispatchWaitMs = 300;
    r.start = {160, 500};
    r.respawn = {160, 490};
    r.gateCentre = {160, 65};
    r.objects = join({
        {platform("platform1", {100, 310}, {160, 240})},
        gate(*r.gateCentre, FirstPost::Right),
        {
            spike("spike2", {10, 3}, {105, 100}),
            spike("spike3", {10, 3}, {215, 100}),
            spike("spike4", {10, 3}, {105, 200}),
            spike("spike5", {10, 3}, {215, 200}),
            spike("spike6", {10, 3}, {105, 390}),
            spike("spike7", {10, 3}, {215, 390}),
            spike("spike8", {10, 3}, {20, 350}),
            spike("spike9", {10, 3}, {300, 350}),
            spike("spike10", {10, 3}, {20, 200}),
            spike("spike11", {10, 3}, {300, 200}),
        },
    });
    r.diamond = {220, 130};
    // Their first trip starts from the built y 200; they never come back to it.
    r.mechanics = {movingSpikes({{"spike4", 370, 250}, {"spike5", 370, 250}}, ShuttleTiming::halves(2000))};
    return r;
}

}  // namespace game
