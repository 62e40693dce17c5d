// "Floor 20": a nearly empty shaft; the only two spikes slide down the side
// walls and back up without rest. The last floor of the yellow world: its
// gate fades the music.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/moving_spikes.h"

namespace game {

LevelRecord Level19Record() {
    const LevelRecord floor18 = Level17Record();
    LevelRecord r = climbLevel(19);
    r.start = floor18.start;
    r.respawn = floor18.respawn;
    r.objects = join({
        {
            spike("spike", {10, 3}, {300, 100}),
            spike("spike2", {10, 3}, {20, 100}),
        },
        objectsOf(floor18, {"gate", "gate2", "gate3"}),
        {
            platform("platform2", {150, 10}, {152, 75}),
            strip("platform2U", {150, 1}, {152, 81}),
        },
    });
    r.gateCentre = floor18.gateCentre;
    r.diamond = {30, 20};
    r.mechanics = {movingSpikes({{"spike", 370, 100}, {"spike2", 370, 100}}, ShuttleTiming::halves(3000))};
    return r;
}

}  // namespace game
