// The building world and the Top Floor stay out of the catalogue until the
// climb's run reaches them; the tests build them from their records.
#pragma once
#include <vector>

#include "game/runtime/Game.h"
#include "game/floors/LevelScene.h"
#include "game/floors/Levels/Levels.h"

namespace floortest {

inline std::vector<game::LevelRecord> buildingFloorRecords() {
    return {game::Level40Record(), game::Level41Record(), game::Level42Record(), game::Level43Record(),
            game::Level44Record(), game::Level45Record(), game::Level46Record(), game::Level47Record(),
            game::Level48Record(), game::Level49Record()};
}

inline void defineUncataloguedBuildingFloors(game::Game& game) {
    for (game::LevelRecord& record : buildingFloorRecords())
        if (!game.engine.scenes.isDefined(record.sceneName)) game::defineLevelScene(game, std::move(record));
}

}  // namespace floortest
