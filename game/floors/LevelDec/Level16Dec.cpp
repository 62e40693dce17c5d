// "Floor -15": the zig-zag of "Floor -12" carried on down to nine platforms,
// with a grid of 21 upright spikes on seven of them.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level16DecRecord() {
    const LevelRecord floorMinus12 = Level13DecRecord();
    // The dispatchWaitMs of 300 on "Floor -12" is not copied, so the value from descendLevel
    // stands.
    LevelRecord r = descendLevel(16);
    r.start = floorMinus12.start;
    r.respawn = floorMinus12.respawn;
    // platform2 is left out of the borrowed names, and platform8 is defined anew at y 280 instead
    // of 285. The new rows keep the 10 unit rise, 270 over 280 and 320 over 330, and bring the 15
    // borrowed spikes to 21; platform10 stays bare.
    r.objects = join({
        objectsOf(floorMinus12, {"platform1", "platform1U", "platform3", "platform3U", "platform4", "platform4U",
                                 "platform5", "platform5U", "platform6", "platform6U", "platform7", "platform7U"}),
        {
            platform("platform8", {270, 10}, {180, 280}),
            strip("platform8U", {270, 1}, {180, 286}),
            platform("platform9", {270, 10}, {130, 330}),
            strip("platform9U", {270, 1}, {130, 336}),
            platform("platform10", {270, 10}, {180, 380}),
            strip("platform10U", {270, 1}, {180, 386}),
        },
        objectsOf(floorMinus12,
                  {"gate", "gate2", "gate3", "spike", "spike2", "spike3", "spike4", "spike5", "spike6", "spike7",
                   "spike8", "spike9", "spike10", "spike11", "spike12", "spike13", "spike14", "spike15"}),
        {
            spike("spike16", {3, 10}, {125, 270}),
            spike("spike17", {3, 10}, {160, 270}),
            spike("spike18", {3, 10}, {195, 270}),
            spike("spike19", {3, 10}, {125, 320}),
            spike("spike20", {3, 10}, {160, 320}),
            spike("spike21", {3, 10}, {195, 320}),
        },
    });
    r.gateCentre = floorMinus12.gateCentre;
    // Beside the open right end of platform9, which stops at 130 + 135 = 265.
    r.diamond = {290, 300};
    return r;
}

}  // namespace game
