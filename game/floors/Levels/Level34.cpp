// "Floor 35": the zigzag of "Floor 34" from its fourth platform up, between
// deadly walls, reached over three spiked blocks; two shuttle squares start
// on one spot of the lowest platform and cross in the middle of every leg.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/lava_shuttle.h"

namespace game {

LevelRecord Level34Record() {
    const LevelRecord floor34 = Level33Record();
    LevelRecord r = climbLevel(34);
    r.wallMode = WallMode::Deadly;
    r.towerFrame.roofAfterWalls = true;
    r.start = floor34.start;
    r.respawn = floor34.respawn;
    r.objects = join({
        objectsOf(floor34, {"platform1", "platform1U"}),
        platformWithStrip("platform2", {20, 10}, {210, 450}),
        platformWithStrip("platform3", {20, 10}, {140, 415}),
        platformWithStrip("platform33", {20, 10}, {50, 415}),
        objectsOf(floor34,
                  {"platform4", "platform4U", "platform5", "platform5U", "platform6", "platform6U", "platform7",
                   "platform7U", "platform8", "platform8U", "platform9", "platform9U", "gate", "gate2", "gate3"}),
        {
            spike("spike2", {3, 10}, {210, 440}),
            spike("spike3", {3, 10}, {140, 406}),
            spike("spike4", {3, 10}, {50, 406}),
            lava("lava", {10, 10}, {165, 340}),
        },
        objectsOf(floor34, {"lava2", "lava4", "lava5", "lava6", "lava7"}),
    });
    r.gateCentre = floor34.gateCentre;
    r.diamond = floor34.diamond;
    r.mechanics = {lavaShuttle({{"lava", Axis::X, 90, 250},
                                {"lava2", Axis::X, 200, 140},
                                {"lava4", Axis::X, 280, 140},
                                {"lava5", Axis::X, 30, 200},
                                {"lava6", Axis::X, 280, 140},
                                {"lava7", Axis::X, 30, 200}})};
    return r;
}

}  // namespace game
