// The worlds of the tower: runs of floors sharing a palette, a toast colour
// index and a music track.
#pragma once
#include "game/runtime/world_palettes.h"

namespace game {

// The soundHandler play function that starts a world's track
// (playThirdMusic, playSecondMusic, ...).
enum class WorldTrack { Third, Second, Fourth, Fifth, Sixth, Seventh, Ending };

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
