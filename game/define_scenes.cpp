#include "game/define_scenes.h"

#include "game/floors/floor_play.h"
#include "game/frontend/menu_scenes.h"
#include "game/runtime/game.h"

namespace game {

void defineScenes(Game& game) {
    defineFrontEndScenes(game);
    defineFloorPlayScenes(game);
    game.engine.scenes.setFallback("menu");  // where a name the game does not know leads
}

}  // namespace game
