// "Floor -13": three posts side by side make a staircase rising to the
// right; over the top post and down its far side to the gate.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level14DecRecord() {
    const LevelRecord floorMinus11 = Level12DecRecord();
    LevelRecord r = descendLevel(14);
    r.start = floorMinus11.start;
    r.respawn = floorMinus11.respawn;
    r.objects = join({
        objectsOf(floorMinus11, {"platform1", "platform1U", "platform2"}),
        {
            platform("platform3", {40, 320}, {160, 350}),
            platform("platform4", {40, 220}, {120, 400}),
        },
        objectsOf(floorMinus11, {"gate", "gate2", "gate3", "spike", "spike2", "spike3"}),
        {
            spike("spike4", {10, 3}, {95, 420}),
            spike("spike5", {10, 3}, {135, 195}),
            spike("spike6", {10, 3}, {95, 300}),
        },
    });
    r.gateCentre = floorMinus11.gateCentre;
    r.diamond = floorMinus11.diamond;
    return r;
}

}  // namespace game
