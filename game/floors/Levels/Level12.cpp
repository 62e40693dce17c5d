// "Floor 13": three pillars make three corridors, joined above the first and
// below the second; spikes stick out of the pillars' faces.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

// Fills a climbLevel(12) record with one winding route: up the left corridor, over the first
// pillar, down the middle, under the second and up to the gate on the third.
LevelRecord Level12Record() {
    LevelRecord r = climbLevel(12);
    r.dispatchWaitMs = 300;
    r.start = {35, 500};
    r.respawn = {35, 490};
    r.gateCentre = {275, 55};
    // The second pillar spans y 210 - 225 = -15 to 435, so it can be passed only underneath. Its
    // strip sits at 435, on that edge; platformWithStrip would put it at 436. The middle corridor
    // runs from x 120 to 155, and a spike 10 long leaves 25 of it free.
    r.objects = join({
        {
            platform("platform1", {270, 450}, {390, 300}),
            platform("platform2", {70, 450}, {85, 300}),
            platform("platform3", {70, 450}, {190, 210}),
            strip("platform3U", {70, 1}, {190, 435}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {20, 200}),
            spike("spike2", {10, 3}, {20, 250}),
            spike("spike3", {10, 3}, {20, 300}),
            spike("spike4", {10, 3}, {20, 150}),
            spike("spike5", {10, 3}, {20, 350}),
            spike("spike6", {10, 3}, {20, 400}),
            spike("spike7", {10, 3}, {20, 450}),
            spike("spike8", {10, 3}, {45, 100}),
            spike("spike9", {10, 3}, {125, 100}),
            spike("spike10", {10, 3}, {150, 200}),
            spike("spike11", {10, 3}, {125, 300}),
            spike("spike12", {10, 3}, {150, 400}),
            spike("spike13", {10, 3}, {150, 400}),
            spike("spike14", {10, 3}, {230, 400}),
            spike("spike15", {10, 3}, {250, 300}),
            spike("spike16", {10, 3}, {230, 200}),
            spike("spike17", {10, 3}, {250, 100}),
        },
    });
    // Above the middle corridor, higher than the first pillar's top at 75.
    r.diamond = {145, 25};
    return r;
}

}  // namespace game
