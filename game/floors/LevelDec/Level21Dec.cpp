// "Floor -20": the top platform split by the first divider, which reaches
// into the roof; the second divider now stands left of it, so the way runs
// down the right, through the gap, up the middle corridor and over to the
// gate on the left. Two spikes share one spot.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level21DecRecord() {
    const LevelRecord floorMinus19 = Level20DecRecord();
    LevelRecord r = descendLevel(21);
    r.gateDelayMs = 2000;
    r.start = {205, 30};
    r.respawn = {205, 30};
    r.objects = join({
        {
            platform("platform1", {65, 10}, {73, 35}),
            strip("platform1U", {65, 1}, {73, 41}),
            platform("platform4", {20, 320}, {180, 150}),
        },
        objectsOf(floorMinus19, {"platform4U", "platform5"}),
        {
            platform("platform6", {20, 490}, {115, 275}),
            platform("platform7", {90, 10}, {235, 35}),
            strip("platform7U", {90, 1}, {235, 41}),
        },
        objectsOf(floorMinus19, {"gate", "gate2", "gate3", "spike", "spike2", "spike3", "spike4", "spike5", "spike6",
                                 "spike7", "spike8", "spike9", "spike10", "spike11", "spike12", "spike13", "spike14"}),
        {
            spike("spike15", {10, 3}, {130, 340}),
            spike("spike16", {10, 3}, {130, 285}),
            spike("spike17", {10, 3}, {130, 230}),
            spike("spike18", {10, 3}, {130, 175}),
            spike("spike19", {10, 3}, {130, 120}),
            spike("spike20", {10, 3}, {130, 120}),
        },
    });
    r.gateCentre = floorMinus19.gateCentre;
    r.diamond = {85, 50};
    return r;
}

}  // namespace game
