// "Bottom": a copy of the Bottom floor under its own label, which no road
// leads to.
#include "game/floors/floor_table.h"

namespace game {

LevelRecord Level24DecRecord() {
    LevelRecord r = Level23DecRecord();
    const LevelRecord copy = descendLevel(24);
    r.sceneName = copy.sceneName;
    r.levelNumber = copy.levelNumber;
    r.label = {.text = "Bottom"};
    return r;
}

}  // namespace game
