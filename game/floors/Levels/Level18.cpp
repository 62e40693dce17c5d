// "Floor 19": "Floor 18" mirrored: one long platform from the right wall
// across the shaft, most wall spikes on the left, and a wider platform under
// the gate.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level18Record() {
    LevelRecord r = climbLevel(18);
    r.start = {155, 500};
    r.respawn = {155, 490};
    r.gateCentre = {150, 55};
    r.objects = join({
        {
            spike("spike", {10, 3}, {300, 100}),
            spike("spike2", {10, 3}, {20, 200}),
            spike("spike3", {10, 3}, {300, 300}),
            spike("spike4", {10, 3}, {20, 150}),
            spike("spike5", {10, 3}, {300, 350}),
            spike("spike6", {10, 3}, {300, 400}),
            spike("spike7", {10, 3}, {20, 450}),
            spike("spike8", {10, 3}, {105, 78}),
            spike("spike9", {10, 3}, {20, 0}),
            spike("spike10", {10, 3}, {20, 50}),
            spike("spike11", {10, 3}, {20, 50}),
            spike("spike12", {10, 3}, {20, 100}),
            spike("spike13", {10, 3}, {20, 150}),
            spike("spike14", {10, 3}, {20, 150}),
            spike("spike15", {10, 3}, {20, 50}),
            spike("spike16", {10, 3}, {300, 350}),
            spike("spike17", {10, 3}, {300, 450}),
        },
        platformWithStrip("platform1", {200, 10}, {220, 250}),
        gate(*r.gateCentre, FirstPost::Left),
        platformWithStrip("platform2", {80, 10}, {150, 75}),
    });
    r.diamond = {175, 120};
    return r;
}

}  // namespace game
