/*
 * Registers one loader under each front-end scene name, the names that scene changes such as the
 * splash screen's move to "menu" ask for. The loaders hold the game by reference, so it must
 * outlive them.
 */
#include "game/frontend/menu_scenes.h"

#include "game/frontend/Unlocks.h"
#include "game/frontend/info.h"
#include "game/frontend/menu.h"
#include "game/frontend/menuLoad.h"
#include "game/frontend/splashScreen.h"
#include "game/runtime/game.h"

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
