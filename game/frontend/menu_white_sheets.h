// The white sheets that open and close the front-end scenes, each on top of
// the root content group.
#pragma once
#include "engine/handle.h"

namespace game {

class Game;

// A white sheet over everything in the root content group that collapses
// about its centre line in 1000 ms and then removes itself.
void whiteReveal(Game& game, float centreY);
// A white 1000 x 10 strip at (160, 450) that grows over the screen; the caller removes it.
vx::ObjectId exitWipe(Game& game);
// The same strip grown over the screen at once; the caller removes it.
vx::ObjectId whiteStripCover(Game& game);
// A white 1000 x 1000 sheet centred at (160, 160); the caller removes it.
vx::ObjectId whiteCover(Game& game);
// Removes a sheet at its time, even when the scene that made it has gone by then.
void removeSheetAfter(Game& game, double delayMs, vx::ObjectId sheet);

}  // namespace game
