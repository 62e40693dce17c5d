// "Floor 8": the shaft of "Floor 5", where two of the four spikes move.
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/moving_spikes.h"

namespace game {

LevelRecord Level7Record() {
    const LevelRecord floor5 = Level4Record();
    LevelRecord r = climbLevel(7);
    r.dispatchWaitMs = 300;
    r.start = floor5.start;
    r.respawn = floor5.respawn;
    r.objects = floor5.objects;
    r.gateCentre = floor5.gateCentre;
    r.diamond = floor5.diamond;
    r.mechanics = {movingSpikes({{"spike4", 270, 380}, {"spike5", 170, 250}}, ShuttleTiming::halves(2000))};
    return r;
}

}  // namespace game
