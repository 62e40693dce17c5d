// The worlds' palettes as a player sees them, for tests that check a floor's
// colours: background, then the structure (ground, walls, platforms). The
// fire world and the descent's last floors share the orange.
#pragma once
#include "game/floors/worlds.h"

namespace gametest::palettes {

inline const game::WorldPalette kGreen{{0.63f, 0.84f, 0.06f, 1}, {0.54f, 0.71f, 0.058f, 1}};
inline const game::WorldPalette kYellow{{0.96f, 0.8f, 0.05f, 1}, {0.86f, 0.7f, 0, 1}};
inline const game::WorldPalette kBlue{{0.0627f, 0.58f, 0.843f, 1}, {0.058f, 0.43f, 0.71f, 1}};
inline const game::WorldPalette kRed{{0.83f, 0.24f, 0.26f, 1}, {0.7f, 0.24f, 0.26f, 1}};
inline const game::WorldPalette kOrange{{0.843f, 0.45f, 0.06f, 1}, {0.713f, 0.298f, 0.054f, 1}};
// Lava, and the walls of floors whose walls kill.
inline const vx::Color kLavaRed{0.8f, 0.2f, 0.2f, 1};

}  // namespace gametest::palettes
