// The scene "splashScreen", first of every launch: the maker's logo, a striped
// sun whose disc fades in, under a CRT filter instance of its own; after
// 5000 ms it destroys that instance and goes to "menu".
#pragma once
#include <memory>

#include "engine/scenes.h"

namespace game {

class Game;

std::shared_ptr<vx::Scene> loadSplashScreen(Game& game);

}  // namespace game
