// "Floor 35": the zigzag of "Floor 34" from its fourth platform up, between
// deadly walls, reached over three spiked blocks; two shuttle squares start
// on one spot of the lowest platform and cross in the middle of every leg.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/lava_shuttle.h"

namespace game {

// Starts from climbLevel(34) and overrides fields, so whatever is not assigned here keeps the
// value it came with. Positions are centres and y grows downward: a platform {250, 10} at {200,
// 350} covers x 75 to 325 with its top at 345, which is where a 10-unit lava square at y 340
// rests. The mechanics find their squares by name, so a name changed in the objects must change
// there too.
LevelRecord Level34Record() {
    LevelRecord r = climbLevel(34);
    r.wallMode = WallMode::Deadly;
    r.towerFrame = towerFrames::roofOverWalls;
    r.start = {285, 500};
    r.respawn = {265, 490};
    // Has to be set before the objects, since gate() is handed *r.gateCentre.
    r.gateCentre = {270, 25};
    r.objects = join({
        platformWithStrip("platform1", {250, 10}, {200, 50}),
        platformWithStrip("platform2", {20, 10}, {210, 450}),
        platformWithStrip("platform3", {20, 10}, {140, 415}),
        platformWithStrip("platform33", {20, 10}, {50, 415}),
        platformWithStrip("platform4", {250, 10}, {200, 350}),
        platformWithStrip("platform5", {250, 10}, {120, 300}),
        platformWithStrip("platform6", {250, 10}, {200, 250}),
        platformWithStrip("platform7", {250, 10}, {120, 200}),
        platformWithStrip("platform8", {250, 10}, {200, 150}),
        platformWithStrip("platform9", {250, 10}, {120, 100}),
        gate(*r.gateCentre, FirstPost::Right),
        {
            spike("spike2", {3, 10}, {210, 440}),
            spike("spike3", {3, 10}, {140, 406}),
            spike("spike4", {3, 10}, {50, 406}),
            lava("lava", {10, 10}, {165, 340}),
            lava("lava2", {10, 10}, {165, 340}),
            lava("lava4", {10, 10}, {165, 240}),
            lava("lava5", {10, 10}, {165, 190}),
            lava("lava6", {10, 10}, {165, 140}),
            lava("lava7", {10, 10}, {165, 90}),
        },
    });
    r.diamond = {160, 260};
    // The two numbers are the x ends of a run, and half the square's width must still fit on the
    // platform beyond them: "lava4" between 140 and 280 covers 135 to 285. "lava" and "lava2"
    // share the midpoint 170, from 90..250 and 200..140.
    r.mechanics = {lavaShuttle({{"lava", Axis::X, 90, 250},
                                {"lava2", Axis::X, 200, 140},
                                {"lava4", Axis::X, 280, 140},
                                {"lava5", Axis::X, 30, 200},
                                {"lava6", Axis::X, 280, 140},
                                {"lava7", Axis::X, 30, 200}})};
    return r;
}

}  // namespace game
