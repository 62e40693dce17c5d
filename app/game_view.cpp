/*
 * Wires up callbacks that read the engine and game afresh at each call; they hold references, so
 * both must outlive the view.
 */
#include "app/game_view.h"

#include "game/runtime/own_files.h"

namespace app {

vx::headless::GameView gameView(const vx::Engine& engine, const game::Game& game) {
    vx::headless::GameView view;
    view.globals = [&] { return game.state.snapshot(); };
    view.rootGroup = [&] { return game.rootContentGroup(); };
    view.player = [&] { return game.state.player; };
    view.files = [&] { return game::describeOwnFiles(engine.storage); };
    return view;
}

}  // namespace app
