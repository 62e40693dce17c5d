// "Floor 17": a staircase of three tall platforms rising to the right, spikes
// down the left wall and on each step's face; the gate of "Floor 16" on top.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level16Record() {
    const LevelRecord floor12 = Level11Record();
    const LevelRecord floor16 = Level15Record();
    LevelRecord r = climbLevel(16);
    r.start = {55, 500};
    r.respawn = {55, 490};
    r.objects = join({
        objectsOf(floor12, {"spike", "spike2", "spike3", "spike4", "spike5", "spike6", "spike7"}),
        {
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
        objectsOf(floor16, {"gate", "gate2", "gate3", "platform2", "platform2U"}),
    });
    r.gateCentre = floor16.gateCentre;
    r.diamond = {35, 280};
    return r;
}

}  // namespace game
