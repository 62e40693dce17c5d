// "Bottom": a copy of the Bottom floor under its own label, which no road
// leads to.
#include "game/floors/LevelDec/bottom_floor.h"
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level24DecRecord() {
    LevelRecord r = descendLevel(24);
    r.label = {.text = "Bottom"};
    r.revealTowardY = 500;
    r.start = {265, 30};
    r.respawn = {265, 40};
    r.objects = bottomFloorObjects();
    r.mechanics = bottomFloorMechanics();
    return r;
}

}  // namespace game
