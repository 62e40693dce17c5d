// Floor play's scenes: both level dispatchers and a level scene for every floor of the table.
#pragma once

namespace game {

class Game;

void defineFloorPlayScenes(Game& game);

}  // namespace game
