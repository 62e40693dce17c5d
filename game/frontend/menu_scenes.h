// The front end's scenes, by name: "splashScreen", "menu", "info", "menuLoad"
// and "Unlocks".
#pragma once

namespace game {

class Game;

void defineFrontEndScenes(Game& game);

}  // namespace game
