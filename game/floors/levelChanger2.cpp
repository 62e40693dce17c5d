#include "game/floors/levelChanger2.h"

#include "game/floors/level_catalog.h"
#include "game/floors/level_names.h"
#include "game/runtime/data.h"

namespace game {

// Descend progress K opens the descend level K + 1; the Bottom floor's unused
// copy is never entered.
DispatcherForm levelChanger2() {
    DispatcherForm form{"levelChanger2", &GameState::UnlockedLevelsDec, &Data::loadUnlockedLevelDec, {}};
    for (const LevelRecord& r : levelRecords())
        if (r.mode == LevelMode::Descend && r.levelNumber <= kBottomFloor)
            form.table.push_back(
                {r.levelNumber - 1, r.sceneName, r.label.text, r.dispatchWaitMs, descendWorld(r.levelNumber).track});
    return form;
}

}  // namespace game
