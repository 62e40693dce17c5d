// Floor play's scenes: both level dispatchers and every level scene built so far.
#pragma once

namespace game {

class Game;

void defineFloorPlayScenes(Game& game);

}  // namespace game
