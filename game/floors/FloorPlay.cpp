/*
 * Registers two dispatchers, then a scene per record; the record list is a temporary that ends
 * with the loop, so references into it must not outlive it.
 */
#include "game/floors/FloorPlay.h"

#include "game/floors/LevelCatalog.h"
#include "game/floors/LevelScene.h"
#include "game/floors/levelChanger.h"
#include "game/floors/levelChanger2.h"

namespace game {

void defineFloorPlayScenes(Game& game) {
    defineLevelDispatcher(game, levelChanger());
    defineLevelDispatcher(game, levelChanger2());
    for (const LevelRecord& record : levelRecords()) defineLevelScene(game, record);
}

}  // namespace game
