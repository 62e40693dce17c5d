// "Floor 16": a zig-zag ladder of small platforms up to a short one under
// the gate, with a few spikes on the walls and one on a rung.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level15Record() {
    LevelRecord r = climbLevel(15);
    r.start = {160, 500};
    r.respawn = {160, 490};
    // The gate call below reads this centre, and the next floor up copies it along with the gate
    // entries and platform2, by name.
    r.gateCentre = {150, 55};
    // Rungs rise 50 at a time from y 450 to 100. A rung is 70 wide, so the one at x 150 spans 115
    // to 185: it lines up with the edge of those at 80 and stops 10 short of those at 230. The
    // first spike, at x 190, fills that 10 beside platform7.
    r.objects = join({
        {
            spike("spike", {10, 3}, {190, 203}),         spike("spike2", {10, 3}, {20, 250}),
            spike("spike3", {10, 3}, {300, 300}),        spike("spike4", {10, 3}, {300, 150}),
            platform("platform1", {70, 10}, {230, 450}), strip("platform1U", {70, 1}, {230, 456}),
            platform("platform3", {70, 10}, {150, 400}), strip("platform3U", {70, 1}, {150, 406}),
            platform("platform4", {70, 10}, {80, 350}),  strip("platform4U", {70, 1}, {80, 356}),
            platform("platform5", {70, 10}, {150, 300}), strip("platform5U", {70, 1}, {150, 306}),
            platform("platform6", {70, 10}, {230, 250}), strip("platform6U", {70, 1}, {230, 256}),
            platform("platform7", {70, 10}, {150, 200}), strip("platform7U", {70, 1}, {150, 206}),
            platform("platform8", {70, 10}, {80, 150}),  strip("platform8U", {70, 1}, {80, 156}),
            platform("platform9", {70, 10}, {150, 100}), strip("platform9U", {70, 1}, {150, 106}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        {
            platform("platform2", {40, 10}, {150, 75}),
            strip("platform2U", {40, 1}, {150, 81}),
        },
    });
    // Just above platform6, whose top is at 250 - 5 = 245.
    r.diamond = {205, 240};
    return r;
}

}  // namespace game
