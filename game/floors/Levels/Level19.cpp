// "Floor 20": a nearly empty shaft; the only two spikes slide down the side
// walls and back up without rest. The last floor of the yellow world: its
// gate fades the music.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/moving_spikes.h"

namespace game {

LevelRecord Level19Record() {
    LevelRecord r = climbLevel(19);
    r.start = {155, 500};
    r.respawn = {155, 490};
    r.gateCentre = {150, 55};
    r.objects = join({
        {
            spike("spike", {10, 3}, {300, 100}),
            spike("spike2", {10, 3}, {20, 100}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        platformWithStrip("platform2", {150, 10}, {152, 75}),
    });
    r.diamond = {30, 20};
    r.mechanics = {movingSpikes({{"spike", 370, 100}, {"spike2", 370, 100}}, ShuttleTiming::halves(3000))};
    return r;
}

}  // namespace game
