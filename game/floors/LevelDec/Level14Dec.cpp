// "Floor -13": three posts side by side make a staircase rising to the
// right; over the top post and down its far side to the gate.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level14DecRecord() {
    LevelRecord r = descendLevel(14);
    r.start = {275, 30};
    r.respawn = {275, 30};
    r.gateCentre = {270, 470};
    r.objects = join({
        platformWithStrip("platform1", {270, 10}, {180, 35}),
        {
            platform("platform2", {40, 420}, {200, 300}),
            platform("platform3", {40, 320}, {160, 350}),
            platform("platform4", {40, 220}, {120, 400}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {175, 95}),
            spike("spike2", {3, 10}, {200, 85}),
            spike("spike3", {10, 3}, {225, 95}),
            spike("spike4", {10, 3}, {95, 420}),
            spike("spike5", {10, 3}, {135, 195}),
            spike("spike6", {10, 3}, {95, 300}),
        },
    });
    r.diamond = {290, 60};
    return r;
}

}  // namespace game
