#include "game/floors/levelChanger2.h"

#include "game/floors/LevelNames.h"
#include "game/runtime/data.h"

namespace game {

// The Bottom floor's unused copy is never entered.
DispatcherForm levelChanger2() {
    DispatcherForm form{"levelChanger2", &GameState::UnlockedLevelsDec, &Data::loadUnlockedLevelDec, {}};
    for (int k = 0; k < kBottomFloor; ++k)
        form.table.push_back({k, descendSceneName(k + 1), descendFloorLabel(k + 1), k <= 12 ? 300.0 : 1000.0,
                              descendWorld(k + 1).track});
    return form;
}

}  // namespace game
