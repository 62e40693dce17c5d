// The worlds of the tower: runs of floors sharing a palette, a toast colour
// index and a music track.
#pragma once
#include "engine/color.h"

namespace game {

// The soundHandler play function that starts a world's track
// (playThirdMusic, playSecondMusic, ...).
enum class WorldTrack { Third, Second, Fourth, Fifth, Sixth, Seventh, Ending };

struct WorldPalette {
    vx::Color background, structure;
};

// The palettes of the tower, named by their colour.
namespace palettes {
inline constexpr WorldPalette green{{0.63f, 0.84f, 0.06f, 1}, {0.54f, 0.71f, 0.058f, 1}};
inline constexpr WorldPalette yellow{{0.96f, 0.8f, 0.05f, 1}, {0.86f, 0.7f, 0, 1}};
inline constexpr WorldPalette blue{{0.0627f, 0.58f, 0.843f, 1}, {0.058f, 0.43f, 0.71f, 1}};
inline constexpr WorldPalette orange{{0.843f, 0.45f, 0.06f, 1}, {0.713f, 0.298f, 0.054f, 1}};
inline constexpr WorldPalette purple{{0.713f, 0.054f, 0.67f, 1}, {0.603f, 0.054f, 0.7137f, 1}};
inline constexpr WorldPalette red{{0.83f, 0.24f, 0.26f, 1}, {0.7f, 0.24f, 0.26f, 1}};
inline constexpr WorldPalette redOrange{{0.9f, 0.3f, 0.086f, 1}, {0.74f, 0.25f, 0.07f, 1}};
}  // namespace palettes

// The five palettes the menu's room and the stage room cycle over, drawn as k
// from 1 to 5: blue, orange, red, red-orange, green.
inline constexpr int kCyclingPalettes = 5;
const WorldPalette& cyclingPalette(int k);

struct World {
    WorldPalette palette;
    int paletteIndex;  // 1 to 6: the toast colour
    WorldTrack track;
};

// The world of the climb level of level number n (0 = "Floor 1", 49 = "Top Floor").
World climbWorld(int levelNumber);
// The world of the descend level of level number n (1 = "Floor 0", 23 = "Bottom floor").
World descendWorld(int levelNumber);

}  // namespace game
