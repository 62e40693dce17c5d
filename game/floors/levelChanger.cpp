/*
 * Turns the catalogue's climb records into dispatcher rows. Level number and climb progress are
 * the same here, so progress 10 gets climbWorld(10)'s track, Second.
 */
#include "game/floors/levelChanger.h"

#include "game/floors/level_catalog.h"
#include "game/runtime/data.h"

namespace game {

DispatcherForm levelChanger() {
    DispatcherForm form{"levelChanger", &GameState::UnlockedLevels, &Data::loadUnlockedLevel, {}};
    for (const LevelRecord& r : levelRecords())
        if (r.mode == LevelMode::Climb)
            form.table.push_back(
                {r.levelNumber, r.sceneName, r.label.text, r.dispatchWaitMs, climbWorld(r.levelNumber).track});
    return form;
}

}  // namespace game
