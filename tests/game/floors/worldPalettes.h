// The worlds' palettes as a player sees them, for tests that check a floor's
// colours: background, then the structure (ground, walls, platforms).
#pragma once
#include "game/floors/Worlds.h"

namespace floortest::palettes {

inline const game::WorldPalette kGreen{{0.63f, 0.84f, 0.06f, 1}, {0.54f, 0.71f, 0.058f, 1}};
inline const game::WorldPalette kRed{{0.83f, 0.24f, 0.26f, 1}, {0.7f, 0.24f, 0.26f, 1}};
inline const game::WorldPalette kOrange{{0.843f, 0.45f, 0.06f, 1}, {0.713f, 0.298f, 0.054f, 1}};

}  // namespace floortest::palettes
