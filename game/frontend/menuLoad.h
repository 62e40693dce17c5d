// The scene "menuLoad": the one way back from play to the menu. It unloads
// every level scene and both dispatchers, fades the music out, clears what the
// floor left in the top bar, and after 2000 ms under a white cover goes to "menu".
#pragma once
#include <memory>

#include "engine/scenes.h"

namespace game {

class Game;

std::shared_ptr<vx::Scene> loadMenuLoad(Game& game);

}  // namespace game
