// Every scene the game can go to, defined by name in the engine's scenes.
#pragma once

namespace game {

class Game;

void defineScenes(Game& game);

}  // namespace game
