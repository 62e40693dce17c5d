// "Floor 28": the lava, post and ledge of "Floor 27", with more spikes and a
// spiked pillar hanging from the roof. A button on the ground right of the
// post lowers the pillar for the rest of the visit.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/push_button.h"
#include "game/floors/mechanics/water_zones.h"

namespace game {

LevelRecord Level27Record() {
    LevelRecord r = climbLevel(27);
    r.start = {30, 464};
    r.respawn = {30, 464};
    r.playerAfter = "lava";
    r.gateCentre = {35, 70};
    r.objects = join({
        {
            lava("lava", {240, 10}, {135, 495}),
            waterZone("water", {60, 130}, {205, 420}),
            waterZone("water2", {20, 20}, {110, 700}),
            waterZone("water3", {20, 20}, {160, 680}),
            waterZone("water4", {20, 20}, {210, 670}),
            spike("spike2", {10, 3}, {300, 50}),
            spike("spike3", {10, 3}, {300, 80}),
            spike("spike4", {30, 3}, {260, 150}),
            spike("spike5", {10, 3}, {300, 250}),
            spike("spike6", {10, 3}, {270, 350}),
            spike("spike7", {30, 3}, {150, 79}),
        },
        platformWithStrip("platform1", {250, 10}, {-30, 95}),
        {
            platform("platform2", {10, 400}, {260, 340}),
            platform("platform3", {250, 10}, {-70, 470}),
            platform("platform4", {10, 400}, {150, -120}),
            strip("platform4U", {10, 1}, {150, 80}),
            pushButton("button", {20, 20}, {285, 490}),
        },
        gate(*r.gateCentre, FirstPost::Right),
    });
    r.diamond = {40, 440};
    // The strip and the spike travel one unit further than the post.
    const ButtonTweens lower{
        {"platform4", Axis::Y, 10, 1000},
        {"platform4U", Axis::Y, 211, 1000},
        {"spike7", Axis::Y, 210, 1000},
        {"button", Axis::Y, 520, 500},
    };
    r.mechanics = {waterZones({"water", "water2", "water3", "water4"}), gravityResetOnDeath(),
                   pushButton({"button", lower, ButtonReturn{}, false})};
    return r;
}

}  // namespace game
