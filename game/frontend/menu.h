// The scene "menu": the title screen and hub. The square already bounces in
// the menu's room; the Climb gate leads to "levelChanger", the Descend gate
// (behind its lock sign until the climb is complete) to "levelChanger2", and
// the info button to "info".
#pragma once
#include <memory>

#include "engine/scenes.h"

namespace game {

class Game;

// The menu's module: runs its load steps and makes the scene.
std::shared_ptr<vx::Scene> loadMenu(Game& game);

}  // namespace game
