// The descent's floors from "Floor -11" down stay out of the catalogue until
// their replays are recorded; the tests build them from their records.
#pragma once
#include <vector>

#include "game/floors/LevelDec/LevelDec.h"
#include "game/floors/LevelScene.h"
#include "game/runtime/Game.h"

namespace floortest {

inline std::vector<game::LevelRecord> descentRecordsFromMinus11() {
    return {game::Level12DecRecord(), game::Level13DecRecord(), game::Level14DecRecord(), game::Level15DecRecord(),
            game::Level16DecRecord(), game::Level17DecRecord(), game::Level18DecRecord(), game::Level19DecRecord(),
            game::Level20DecRecord(), game::Level21DecRecord(), game::Level22DecRecord(), game::Level23DecRecord(),
            game::Level24DecRecord()};
}

inline void defineUncataloguedDescentFloors(game::Game& game) {
    for (game::LevelRecord& record : descentRecordsFromMinus11())
        if (!game.engine.scenes.isDefined(record.sceneName)) game::defineLevelScene(game, std::move(record));
}

}  // namespace floortest
