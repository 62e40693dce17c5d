// "Floor 31": lava over the ground up to the bare strip at the right wall,
// two spiked posts rising out of it, and the gate high on the left.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/lava.h"

namespace game {

LevelRecord Level30Record() {
    LevelRecord r = climbLevel(30);
    r.start = {280, 500};
    r.respawn = {280, 490};
    r.playerAfter = "lava";
    r.gateCentre = {35, 70};
    r.objects = join({
        {
            lava("lava", {240, 10}, {135, 495}),
            spike("spike2", {10, 3}, {300, 50}),
            spike("spike3", {10, 3}, {300, 80}),
            spike("spike4", {30, 3}, {260, 145}),
            spike("spike5", {10, 3}, {300, 250}),
            spike("spike6", {10, 3}, {270, 350}),
            spike("spike7", {10, 3}, {170, 244}),
            spike("spike8", {10, 3}, {170, 350}),
            spike("spike9", {10, 3}, {150, 350}),
            spike("spike10", {10, 3}, {150, 244}),
            spike("spike11", {3, 10}, {157, 237}),
            spike("spike12", {3, 10}, {163, 237}),
            spike("spike13", {3, 10}, {257, 137}),
            spike("spike14", {3, 10}, {263, 137}),
        },
        platformWithStrip("platform1", {250, 10}, {-70, 95}),
        {
            platform("platform2", {10, 400}, {260, 340}),
            platform("platform3", {10, 400}, {160, 440}),
        },
        platformWithStrip("platform4", {40, 10}, {100, 120}),
        gate(*r.gateCentre, FirstPost::Right),
    });
    r.diamond = {130, 440};
    r.mechanics = {gravityResetOnDeath()};
    return r;
}

}  // namespace game
