// What the headless runner sees of the game: its shared values, its content,
// the square and its own saved files.
#pragma once
#include "backend/headless/snapshot.h"
#include "game/runtime/game.h"

namespace app {

vx::headless::GameView gameView(const vx::Engine& engine, const game::Game& game);

}  // namespace app
