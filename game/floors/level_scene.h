// The level scene template: one scene class for every floor, filled from its
// record. Its module head unloads the scenes of its form; each show "will"
// makes a fresh visit that builds the floor.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scenes.h"
#include "game/floors/level_record.h"

namespace game {

class Game;
class LevelVisit;

class LevelScene : public vx::Scene {
public:
    LevelScene(Game& game, std::shared_ptr<const LevelRecord> record);
    ~LevelScene() override;

    void show(vx::ScenePhase phase) override;

    LevelVisit* visit() { return visit_.get(); }

private:
    Game& game_;
    std::shared_ptr<const LevelRecord> record_;
    std::shared_ptr<LevelVisit> visit_;
};

// The scenes a level scene's module unloads when it loads.
std::vector<std::string> unloadedAtLoad(const LevelRecord& record);

// The module of the record's scene, which loads it afresh.
vx::Scenes::Factory levelSceneModule(Game& game, std::shared_ptr<const LevelRecord> record);
// Defines the scene of the record; entering it loads its module afresh.
void defineLevelScene(Game& game, std::shared_ptr<const LevelRecord> record);
// The same for a record made up on the spot (a test's, a floor not yet in the catalogue).
void defineLevelScene(Game& game, LevelRecord record);

}  // namespace game
