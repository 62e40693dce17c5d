// "Floor -14": a tall post with spikes on its left face to climb past, a low
// post, and the diamond in the one gap of a column of wall spikes.
#include "game/floors/Levels/floor_parts.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level15DecRecord() {
    LevelRecord r = descendLevel(15);
    r.start = {275, 30};
    r.respawn = {275, 30};
    r.gateCentre = {270, 470};
    r.objects = join({
        platformWithStrip("platform1", {270, 10}, {180, 35}),
        {
            platform("platform2", {40, 420}, {225, 300}),
            platform("platform4", {40, 220}, {120, 400}),
        },
        gate(*r.gateCentre, FirstPost::Left),
        {
            spike("spike", {10, 3}, {200, 95}),
            spike("spike2", {3, 10}, {225, 85}),
            spike("spike3", {10, 3}, {250, 95}),
            spike("spike4", {10, 3}, {95, 420}),
            spike("spike5", {10, 3}, {200, 195}),
            spike("spike6", {10, 3}, {95, 300}),
            spike("spike7", {10, 3}, {20, 300}),
            spike("spike8", {10, 3}, {20, 350}),
            spike("spike9", {10, 3}, {20, 400}),
            spike("spike10", {10, 3}, {20, 450}),
            spike("spike11", {10, 3}, {20, 425}),
            spike("spike12", {10, 3}, {20, 325}),
            spike("spike13", {10, 3}, {200, 255}),
            spike("spike14", {10, 3}, {200, 300}),
        },
    });
    r.diamond = {20, 380};
    return r;
}

}  // namespace game
