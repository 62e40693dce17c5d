// "Floor 34": nine platforms zigzagging up from wall to wall, three spikes on
// the lowest, and on each of the seven above a lava square of the shuttle
// swinging away from the end where the square arrives.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/lava_shuttle.h"

namespace game {

LevelRecord Level33Record() {
    LevelRecord r = climbLevel(33);
    r.start = {285, 500};
    r.respawn = {265, 490};
    r.gateCentre = {270, 25};
    r.objects = join({
        platformWithStrip("platform1", {250, 10}, {200, 50}),
        platformWithStrip("platform2", {250, 10}, {200, 450}),
        platformWithStrip("platform3", {250, 10}, {120, 400}),
        platformWithStrip("platform4", {250, 10}, {200, 350}),
        platformWithStrip("platform5", {250, 10}, {120, 300}),
        platformWithStrip("platform6", {250, 10}, {200, 250}),
        platformWithStrip("platform7", {250, 10}, {120, 200}),
        platformWithStrip("platform8", {250, 10}, {200, 150}),
        platformWithStrip("platform9", {250, 10}, {120, 100}),
        gate(*r.gateCentre, FirstPost::Right),
        {
            spike("spike2", {3, 10}, {90, 440}),
            spike("spike3", {3, 10}, {150, 440}),
            spike("spike4", {3, 10}, {210, 440}),
            lava("lava", {10, 10}, {165, 390}),
            lava("lava2", {10, 10}, {165, 340}),
            lava("lava3", {10, 10}, {165, 290}),
            lava("lava4", {10, 10}, {165, 240}),
            lava("lava5", {10, 10}, {165, 190}),
            lava("lava6", {10, 10}, {165, 140}),
            lava("lava7", {10, 10}, {165, 90}),
        },
    });
    r.diamond = {160, 260};
    // Squares on the platforms that reach the left wall swing between x 30
    // and 200, those on the platforms that reach the right wall between 280 and 140.
    r.mechanics = {lavaShuttle({{"lava", Axis::X, 30, 200},
                                {"lava2", Axis::X, 280, 140},
                                {"lava3", Axis::X, 30, 200},
                                {"lava4", Axis::X, 280, 140},
                                {"lava5", Axis::X, 30, 200},
                                {"lava6", Axis::X, 280, 140},
                                {"lava7", Axis::X, 30, 200}})};
    return r;
}

}  // namespace game
