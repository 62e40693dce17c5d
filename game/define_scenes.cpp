#include "game/define_scenes.h"

#include "game/floors/FloorPlay.h"
#include "game/frontend/menuScenes.h"
#include "game/runtime/Game.h"

namespace game {

void defineScenes(Game& game) {
    defineFrontEndScenes(game);
    defineFloorPlayScenes(game);
    game.engine.scenes.setFallback("menu");  // where a name the game does not know leads
}

}  // namespace game
