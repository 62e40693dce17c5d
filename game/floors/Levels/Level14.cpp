// "Floor 15": the spiked block of "Floor 14", here without a button; a short
// platform high on the left is the way across.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level14Record() {
    LevelRecord r = climbLevel(14);
    r.start = {160, 500};
    r.respawn = {160, 490};
    r.gateCentre = {270, 55};
    r.objects = join({
        {
            spike("spike", {10, 3}, {245, 200}),
            spike("spike2", {10, 3}, {245, 250}),
            spike("spike3", {10, 3}, {245, 300}),
            spike("spike4", {10, 3}, {245, 150}),
            spike("spike5", {10, 3}, {245, 350}),
            spike("spike6", {10, 3}, {245, 400}),
            spike("spike7", {10, 3}, {245, 450}),
            spike("spike8", {10, 3}, {245, 100}),
            platform("platform1", {270, 450}, {385, 300}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        platformWithStrip("platform2", {40, 10}, {130, 75}),
    });
    r.diamond = {35, 200};
    return r;
}

}  // namespace game
