#include "game/sceneList.h"

#include "game/FloorPlay.h"
#include "game/Game.h"
#include "game/menuScenes.h"

namespace game {

// The front end and the floors define theirs here as they come.
void defineScenes(Game& game) {
    defineFrontEndScenes(game);
    defineFloorPlayScenes(game);
}

}  // namespace game
