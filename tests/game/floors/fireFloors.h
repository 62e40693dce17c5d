// The fire world's floors stay out of the catalogue until the climb's run can
// win them; the tests build them from their records.
#pragma once
#include "game/floors/LevelScene.h"
#include "game/floors/Levels/Levels.h"
#include "game/runtime/Game.h"

namespace floortest {

inline void defineUncataloguedFireFloors(game::Game& game) {
    for (game::LevelRecord record : {game::Level30Record(), game::Level31Record(), game::Level32Record(),
                                     game::Level33Record(), game::Level34Record(), game::Level35Record(),
                                     game::Level36Record(), game::Level37Record(), game::Level38Record(),
                                     game::Level39Record()})
        if (!game.engine.scenes.isDefined(record.sceneName)) game::defineLevelScene(game, std::move(record));
}

}  // namespace floortest
