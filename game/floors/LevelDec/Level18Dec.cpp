// "Floor -17": one divider from just below the top platform into the ground,
// spiked on both faces; the only way over is the narrow gap at its top.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level18DecRecord() {
    LevelRecord r = descendLevel(18);
    r.start = {275, 30};
    r.respawn = {275, 30};
    r.gateCentre = {270, 470};
    r.objects = join({
        platformWithStrip("platform1", {270, 10}, {180, 35}),
        {platform("platform4", {20, 480}, {180, 300})},
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {165, 65}),
            spike("spike2", {10, 3}, {165, 120}),
            spike("spike3", {10, 3}, {165, 175}),
            spike("spike4", {10, 3}, {165, 230}),
            spike("spike5", {10, 3}, {195, 230}),
            spike("spike6", {10, 3}, {195, 175}),
            spike("spike7", {10, 3}, {195, 120}),
            spike("spike8", {10, 3}, {195, 65}),
            spike("spike9", {10, 3}, {195, 285}),
            spike("spike10", {10, 3}, {165, 285}),
            spike("spike11", {10, 3}, {165, 340}),
            spike("spike12", {10, 3}, {195, 340}),
            spike("spike13", {10, 3}, {165, 395}),
            spike("spike14", {10, 3}, {195, 395}),
        },
    });
    r.diamond = {200, 250};
    return r;
}

}  // namespace game
