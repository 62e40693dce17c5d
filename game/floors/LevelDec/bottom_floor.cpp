#include "game/floors/LevelDec/bottom_floor.h"

#include "game/floors/Levels/floor_parts.h"
#include "game/floors/mechanics/finale_button.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/lava_shuttle.h"
#include "game/floors/mechanics/palette_cycling.h"

namespace game {

std::vector<LevelObject> bottomFloorObjects() {
    return join({
        platformWithStrip("platform1", {250, 10}, {200, 50}),
        platformWithStrip("platform2", {250, 10}, {200, 450}),
        platformWithStrip("platform3", {250, 10}, {120, 400}),
        platformWithStrip("platform4", {250, 10}, {200, 350}),
        platformWithStrip("platform5", {250, 10}, {120, 300}),
        platformWithStrip("platform6", {250, 10}, {200, 250}),
        platformWithStrip("platform7", {250, 10}, {120, 200}),
        platformWithStrip("platform8", {250, 10}, {200, 150}),
        platformWithStrip("platform9", {250, 10}, {120, 100}),
        {
            finaleButton("Button223", {20, 20}, {270, 490}),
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
            finaleText("textP1", "Congratulations! \n\n Game Completed!", 30, {160, 700}),
        },
    });
}

std::vector<MechanicFactory> bottomFloorMechanics() {
    // Squares on the platforms that reach the left wall swing between x 30
    // and 200, those on the platforms that reach the right wall between 280
    // and 140. The button sinks out of sight into the ground; the words rise
    // into view. Nothing is saved: the descent stays at its last floor.
    return {lavaShuttle({{"lava", Axis::X, 30, 200},
                         {"lava2", Axis::X, 280, 140},
                         {"lava3", Axis::X, 30, 200},
                         {"lava4", Axis::X, 280, 140},
                         {"lava5", Axis::X, 30, 200},
                         {"lava6", Axis::X, 280, 140},
                         {"lava7", Axis::X, 30, 200}}),
            finaleButton({"Button223", {{"Button223", 600, 500}, {"textP1", 200, 1000}}}),
            paletteCycling(descentCyclingTable())};
}

}  // namespace game
