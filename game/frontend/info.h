// The scene "info": the about screen with the credits, the bobbing titles, the
// links to the maker's earlier game and to the privacy policy, and an "X" back
// to the menu. Escape (a phone's back key) does what "X" does, since on wide
// screens the "X" lies outside the picture.
#pragma once
#include <memory>

#include "engine/scenes.h"

namespace game {

class Game;

std::shared_ptr<vx::Scene> loadInfo(Game& game);

}  // namespace game
