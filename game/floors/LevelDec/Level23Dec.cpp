// The Bottom floor: the end of the game. A zig-zag of nine platforms, a lava
// square swinging on each of the middle seven, three spikes on the lowest
// (the spikes and the lava shuttle of "Floor 34"), and on the ground the
// finale button, which raises the closing words.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/finale_button.h"
#include "game/floors/mechanics/palette_cycling.h"

namespace game {

LevelRecord Level23DecRecord() {
    const LevelRecord floor34 = Level33Record();
    LevelRecord r = descendLevel(23);
    r.label = {.text = "Bottom floor", .size = 30, .x = 162};
    r.revealTowardY = 500;
    r.start = {265, 30};
    r.respawn = {265, 40};
    r.objects = join({
        {
            platform("platform1", {250, 10}, {200, 50}),     strip("platform1U", {250, 1}, {200, 56}),
            platform("platform2", {250, 10}, {200, 450}),    strip("platform2U", {250, 1}, {200, 456}),
            platform("platform3", {250, 10}, {120, 400}),    strip("platform3U", {250, 1}, {120, 406}),
            platform("platform4", {250, 10}, {200, 350}),    strip("platform4U", {250, 1}, {200, 356}),
            platform("platform5", {250, 10}, {120, 300}),    strip("platform5U", {250, 1}, {120, 306}),
            platform("platform6", {250, 10}, {200, 250}),    strip("platform6U", {250, 1}, {200, 256}),
            platform("platform7", {250, 10}, {120, 200}),    strip("platform7U", {250, 1}, {120, 206}),
            platform("platform8", {250, 10}, {200, 150}),    strip("platform8U", {250, 1}, {200, 156}),
            platform("platform9", {250, 10}, {120, 100}),    strip("platform9U", {250, 1}, {120, 106}),
            finaleButton("Button223", {20, 20}, {270, 490}),
        },
        objectsOf(floor34,
                  {"spike2", "spike3", "spike4", "lava", "lava2", "lava3", "lava4", "lava5", "lava6", "lava7"}),
        {finaleText("textP1", "Congratulations! \n\n Game Completed!", 30, {160, 700})},
    });
    // The button sinks out of sight into the ground; the words rise into view.
    // Nothing is saved: the descent stays at its last floor.
    const MechanicFactory& lavaShuttle = floor34.mechanics.front();
    r.mechanics = {lavaShuttle, finaleButton({"Button223", {{"Button223", 600, 500}, {"textP1", 200, 1000}}}),
                   paletteCycling(descentCyclingTable())};
    return r;
}

}  // namespace game
