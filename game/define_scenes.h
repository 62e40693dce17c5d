// The game's wiring: every scene the game can go to, defined by name in the
// engine's scenes. Whoever makes a Game (the app, the test fixtures, the solver,
// the benches) calls this once right after, before the first scene change.
#pragma once

namespace game {

class Game;

void defineScenes(Game& game);

}  // namespace game
