// The Bottom floor: the end of the game. The square drops in at the top right
// of the zig-zag and goes down past the swinging lava to the finale button.
#include "game/floors/LevelDec/bottom_floor.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level23DecRecord() {
    LevelRecord r = descendLevel(23);
    r.label = {.text = "Bottom floor", .size = 30, .x = 162};
    r.revealTowardY = 500;
    r.start = {265, 30};
    r.respawn = {265, 40};
    r.objects = bottomFloorObjects();
    r.mechanics = bottomFloorMechanics();
    return r;
}

}  // namespace game
