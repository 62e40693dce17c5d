#include "game/floors/floor_play.h"

#include "game/floors/levelChanger.h"
#include "game/floors/levelChanger2.h"
#include "game/floors/level_catalog.h"
#include "game/floors/level_scene.h"
#include "game/runtime/game.h"

namespace game {
namespace {

// The dispatchers' forms follow from the catalogue alone: built once, shared by every game.
struct DispatcherForms {
    std::shared_ptr<const DispatcherForm> climb, descent;
};
const DispatcherForms& dispatcherForms() {
    static const DispatcherForms forms{std::make_shared<const DispatcherForm>(levelChanger()),
                                       std::make_shared<const DispatcherForm>(levelChanger2())};
    return forms;
}

}  // namespace

void defineFloorPlayScenes(Game& game) {
    defineLevelDispatcher(game, dispatcherForms().climb);
    defineLevelDispatcher(game, dispatcherForms().descent);
    // Every floor of the table, by its scene name.
    game.engine.scenes.defineFamily([&game](const std::string& name) -> vx::Scenes::Factory {
        std::shared_ptr<const LevelRecord> record = sharedLevelRecord(name);
        return record ? levelSceneModule(game, std::move(record)) : nullptr;
    });
}

}  // namespace game
