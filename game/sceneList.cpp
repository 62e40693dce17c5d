#include "game/sceneList.h"

#include "game/Game.h"

namespace game {

// The front end and the floors define theirs here as they come.
void defineScenes(Game&) {}

}  // namespace game
