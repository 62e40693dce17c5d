// "Floor -18": the divider of "Floor -17" closed at the top and split by a
// narrow gap, and a second divider further right, spiked on its left face.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level19DecRecord() {
    const LevelRecord floorMinus17 = Level18DecRecord();
    LevelRecord r = descendLevel(19);
    r.start = floorMinus17.start;
    r.respawn = floorMinus17.respawn;
    r.gateCentre = {280, 470};
    r.objects = join({
        objectsOf(floorMinus17, {"platform1", "platform1U"}),
        {
            platform("platform4", {20, 280}, {180, 170}),
            strip("platform4U", {20, 1}, {180, 310}),  // on the lower edge, not below it
            platform("platform5", {20, 200}, {180, 430}),
            platform("platform6", {20, 400}, {245, 315}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        objectsOf(floorMinus17, {"spike", "spike2", "spike3", "spike4", "spike5", "spike6", "spike7", "spike8",
                                 "spike9", "spike10", "spike11", "spike12", "spike13", "spike14"}),
        {
            spike("spike15", {10, 3}, {230, 340}),
            spike("spike16", {10, 3}, {230, 285}),
            spike("spike17", {10, 3}, {230, 230}),
            spike("spike18", {10, 3}, {230, 175}),
            spike("spike19", {10, 3}, {230, 120}),
        },
    });
    r.diamond = {220, 450};
    return r;
}

}  // namespace game
