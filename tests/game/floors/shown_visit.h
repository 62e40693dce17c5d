// The visit of the level scene an engine shows, for tests that play a floor.
#pragma once
#include <memory>
#include <stdexcept>

#include "engine/engine.h"
#include "game/floors/level_scene.h"
#include "game/floors/level_visit.h"

namespace floortest {

// Throws, failing the test, where no level scene is shown.
inline game::LevelVisit& shownVisit(vx::Engine& engine) {
    auto scene = std::dynamic_pointer_cast<game::LevelScene>(engine.scenes.scene(engine.scenes.current()));
    if (!scene || !scene->visit()) throw std::runtime_error("no level scene is shown");
    return *scene->visit();
}

}  // namespace floortest
