// "Floor 17": a staircase of three tall platforms rising to the right, spikes
// down the left wall and on each step's face; on top, the gate on a short
// platform, as on "Floor 16".
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level16Record() {
    LevelRecord r = climbLevel(16);
    r.start = {55, 500};
    r.respawn = {55, 490};
    r.gateCentre = {150, 55};
    r.objects = join({
        {
            spike("spike", {10, 3}, {20, 200}),
            spike("spike2", {10, 3}, {20, 250}),
            spike("spike3", {10, 3}, {20, 300}),
            spike("spike4", {10, 3}, {20, 150}),
            spike("spike5", {10, 3}, {20, 350}),
            spike("spike6", {10, 3}, {20, 400}),
            spike("spike7", {10, 3}, {20, 450}),
            spike("spike8", {10, 3}, {125, 78}),
            spike("spike9", {10, 3}, {20, 0}),
            spike("spike10", {10, 3}, {20, 50}),
            spike("spike11", {10, 3}, {20, 100}),
            spike("spike12", {10, 3}, {240, 120}),
            spike("spike13", {10, 3}, {240, 220}),
            spike("spike14", {10, 3}, {140, 260}),
            spike("spike15", {10, 3}, {140, 330}),
            spike("spike16", {10, 3}, {90, 380}),
            spike("spike17", {10, 3}, {90, 460}),
            platform("platform1", {110, 600}, {300, 400}),
            platform("platform3", {110, 500}, {200, 500}),
            platform("platform4", {110, 400}, {150, 550}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        platformWithStrip("platform2", {40, 10}, {150, 75}),
    });
    r.diamond = {35, 280};
    return r;
}

}  // namespace game
