#include "game/floors/levelChanger.h"

#include "game/floors/LevelNames.h"
#include "game/runtime/data.h"

namespace game {

DispatcherForm levelChanger() {
    DispatcherForm form{"levelChanger", &GameState::UnlockedLevels, &Data::loadUnlockedLevel, {}};
    for (int k = 0; k < kClimbLevels; ++k)
        form.table.push_back({k, climbSceneName(k), climbFloorLabel(k), k <= 12 ? 300.0 : 1000.0,
                              climbWorld(k).track});
    return form;
}

}  // namespace game
