// "Floor 8": two tall platforms leave a shaft in the middle, as on "Floor 5";
// two of the four spikes move.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/moving_spikes.h"

namespace game {

LevelRecord Level7Record() {
    LevelRecord r = climbLevel(7);
    r.dispatchWaitMs = 300;
    r.start = {165, 500};
    r.respawn = {165, 490};
    r.gateCentre = {270, 70};
    r.objects = join({
        {
            platform("platform1", {250, 500}, {330, 340}),
            platform("platform2", {250, 500}, {0, 340}),
        },
        gate(*r.gateCentre, FirstPost::Right),
        {
            spike("spike2", {10, 3}, {130, 140}),
            spike("spike3", {10, 3}, {200, 100}),
            spike("spike4", {10, 3}, {130, 380}),
            spike("spike5", {10, 3}, {200, 250}),
        },
    });
    r.diamond = {40, 30};
    r.mechanics = {movingSpikes({{"spike4", 270, 380}, {"spike5", 170, 250}}, ShuttleTiming::halves(2000))};
    return r;
}

}  // namespace game
