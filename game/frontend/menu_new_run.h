// The run marker (firstPlay, "firstPlay.json": 22 while a run is in progress)
// and the rules the menu applies to the run each time it is shown.
#pragma once

namespace game {

class Game;

void loadTableFirst(Game& game);
bool saveTableFirst(Game& game);  // false if the file could not be written

// With no run in progress: climb progress 0, no diamonds, 5 lives, then
// marker 22, all saved in that order. Descend progress, the climb-complete flag, the diamond-taken flag
// and the sound choice stay as they are.
void applyNewRunRule(Game& game);

// Lives of 0 or less (or none at all) become 1, saved.
void raiseSpentLives(Game& game);

}  // namespace game
