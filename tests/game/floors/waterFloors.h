// The water world's last two floors stay out of the catalogue until the
// climb's run can win them; the tests build them from their records.
#pragma once
#include "game/runtime/Game.h"
#include "game/floors/LevelScene.h"
#include "game/floors/Levels/Levels.h"

namespace floortest {

inline void defineUncataloguedWaterFloors(game::Game& game) {
    for (game::LevelRecord record : {game::Level28Record(), game::Level29Record()})
        if (!game.engine.scenes.isDefined(record.sceneName)) game::defineLevelScene(game, std::move(record));
}

}  // namespace floortest
