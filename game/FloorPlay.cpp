/*
 * Registers both level dispatchers, then a scene for each level record, which is moved out and
 * must not be read afterwards.
 */
#include "game/FloorPlay.h"

#include "game/LevelCatalog.h"
#include "game/LevelScene.h"
#include "game/levelChanger.h"
#include "game/levelChanger2.h"

namespace game {

void defineFloorPlayScenes(Game& game) {
    defineLevelDispatcher(game, levelChanger());
    defineLevelDispatcher(game, levelChanger2());
    for (LevelRecord& record : levelRecords()) defineLevelScene(game, std::move(record));
}

}  // namespace game
