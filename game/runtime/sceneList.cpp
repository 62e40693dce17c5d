#include "game/runtime/sceneList.h"

#include "game/floors/FloorPlay.h"
#include "game/runtime/Game.h"
#include "game/frontend/menuScenes.h"

namespace game {

// The front end and the floors define theirs here as they come.
void defineScenes(Game& game) {
    defineFrontEndScenes(game);
    defineFloorPlayScenes(game);
    game.engine.scenes.setFallback("menu");  // where a name the game does not know leads
}

}  // namespace game
