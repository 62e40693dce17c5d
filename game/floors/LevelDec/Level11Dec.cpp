// "Floor -10": two big blocks with a spiked shaft between them; the corridor
// under them leads right to the gate, whose touch fades the music.
#include "game/floors/LevelDec/descent_parts.h"
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level11DecRecord() {
    LevelRecord r = descendLevel(11);
    r.dispatchWaitMs = 300;
    r.start = {275, 50};
    r.respawn = {275, 70};
    r.gateCentre = {270, 470};
    r.objects = join({
        platformWithStripOnEdge("platform1", {270, 350}, {300, 250}),
        platformWithStripOnEdge("platform2", {270, 350}, {0, 250}),
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {140, 80}),
            spike("spike2", {3, 10}, {166.5, 70}),
            spike("spike3", {10, 3}, {160, 370}),
            spike("spike4", {10, 3}, {140, 420}),
            spike("spike5", {10, 3}, {140, 200}),
            spike("spike6", {10, 3}, {160, 280}),
        },
    });
    r.diamond = {158, 320};
    return r;
}

}  // namespace game
