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
