#include "game/floors/floor_play.h"

#include "game/floors/levelChanger.h"
#include "game/floors/levelChanger2.h"
#include "game/floors/level_catalog.h"
#include "game/floors/level_scene.h"

namespace game {

void defineFloorPlayScenes(Game& game) {
    defineLevelDispatcher(game, levelChanger());
    defineLevelDispatcher(game, levelChanger2());
    for (const std::shared_ptr<const LevelRecord>& record : sharedLevelRecords()) defineLevelScene(game, record);
}

}  // namespace game
