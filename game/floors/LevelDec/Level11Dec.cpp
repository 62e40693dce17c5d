// "Floor -10": two big blocks with a spiked shaft between them; the corridor
// under them leads right to the gate, whose touch fades the music.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level11DecRecord() {
    const LevelRecord floor0 = Level1DecRecord();
    LevelRecord r = descendLevel(11);
    r.dispatchWaitMs = 300;
    r.start = floor0.start;
    r.respawn = floor0.respawn;
    r.objects = join({
        {
            platform("platform1", {270, 350}, {300, 250}),
            strip("platform1U", {270, 1}, {300, 425}),
            platform("platform2", {270, 350}, {0, 250}),
            strip("platform2U", {270, 1}, {0, 425}),
        },
        objectsOf(floor0, {"gate", "gate2", "gate3"}),
        {
            spike("spike", {10, 3}, {140, 80}),
            spike("spike2", {3, 10}, {166.5, 70}),
            spike("spike3", {10, 3}, {160, 370}),
            spike("spike4", {10, 3}, {140, 420}),
            spike("spike5", {10, 3}, {140, 200}),
            spike("spike6", {10, 3}, {160, 280}),
        },
    });
    r.gateCentre = floor0.gateCentre;
    r.diamond = {158, 320};
    return r;
}

}  // namespace game
