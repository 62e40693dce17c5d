// "Floor -11": the red world opens. One spiked post below the top platform;
// the way to the gate is over the post's top, under the platform.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level12DecRecord() {
    LevelRecord r = descendLevel(12);
    r.dispatchWaitMs = 300;
    r.start = {275, 30};
    r.respawn = {275, 30};
    r.gateCentre = {270, 470};
    r.objects = join({
        platformWithStrip("platform1", {270, 10}, {180, 35}),
        {platform("platform2", {40, 420}, {200, 300})},
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {175, 95}),
            spike("spike2", {3, 10}, {200, 85}),
            spike("spike3", {10, 3}, {225, 95}),
            spike("spike4", {10, 3}, {175, 420}),
            spike("spike5", {10, 3}, {175, 150}),
            spike("spike6", {10, 3}, {175, 300}),
        },
    });
    r.diamond = {290, 60};
    return r;
}

}  // namespace game
