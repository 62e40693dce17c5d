/*
 * Ties each front-end scene name to the function that loads it. The strings are the keys for scene
 * changes, so renaming one means changing its callers too, and the captured game must outlive the
 * loaders.
 */
#include "game/menuScenes.h"

#include "game/Game.h"
#include "game/Unlocks.h"
#include "game/info.h"
#include "game/menu.h"
#include "game/menuLoad.h"
#include "game/splashScreen.h"

namespace game {

void defineFrontEndScenes(Game& game) {
    vx::Scenes& scenes = game.engine.scenes;
    scenes.define("splashScreen", [&game] { return loadSplashScreen(game); });
    scenes.define("menu", [&game] { return loadMenu(game); });
    scenes.define("info", [&game] { return loadInfo(game); });
    scenes.define("menuLoad", [&game] { return loadMenuLoad(game); });
    scenes.define("Unlocks", [&game] { return loadUnlocks(game); });
}

}  // namespace game
