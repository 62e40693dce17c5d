/*
 * Registers each floor's record as a scene factory. Running the factory removes the scenes the
 * record lists, then makes a scene sharing that read-only record; the floor itself is built only
 * at show "will".
 */
#include "game/floors/level_scene.h"

#include "game/floors/level_visit.h"
#include "game/runtime/game.h"

namespace game {

LevelScene::LevelScene(Game& game, std::shared_ptr<const LevelRecord> record)
    : game_(game), record_(std::move(record)) {}

LevelScene::~LevelScene() = default;

void LevelScene::show(vx::ScenePhase phase) {
    if (phase != vx::ScenePhase::Will) return;
    // The floor plays the same whichever scenes ran before it.
    game_.engine.physics.renew();
    // Replaces the visit of an earlier show, so no per-visit state carries over; it is built after
    // the physics renewal above, which would otherwise act on the new floor.
    visit_ = std::make_shared<LevelVisit>(game_, record_);
    visit_->build();
}

std::vector<std::string> unloadedAtLoad(const LevelRecord& record) {
    std::vector<std::string> names{"menuLoad", "levelChanger"};
    if (record.unloadsLevelChanger2) names.push_back("levelChanger2");
    return names;
}

vx::Scenes::Factory levelSceneModule(Game& game, std::shared_ptr<const LevelRecord> record) {
    return [&game, shared = std::move(record)] {
        for (const std::string& name : unloadedAtLoad(*shared)) game.engine.scenes.removeScene(name);
        return std::make_shared<LevelScene>(game, shared);
    };
}

void defineLevelScene(Game& game, std::shared_ptr<const LevelRecord> record) {
    // Copied out first: argument order is unspecified, so the move below could empty the pointer
    // before its name is read.
    const std::string name = record->sceneName;
    game.engine.scenes.define(name, levelSceneModule(game, std::move(record)));
}

void defineLevelScene(Game& game, LevelRecord record) {
    defineLevelScene(game, std::make_shared<const LevelRecord>(std::move(record)));
}

}  // namespace game
