// The scene "Unlocks": a bare copy of the menu's room titled "  Unlocks",
// with the sign "The Climb" over a gate to "levelChanger" and a second gate
// that opens the room afresh. No scene leads here.
#pragma once
#include <memory>

#include "engine/scenes.h"

namespace game {

class Game;

std::shared_ptr<vx::Scene> loadUnlocks(Game& game);

}  // namespace game
