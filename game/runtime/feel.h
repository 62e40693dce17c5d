// The game's feel and rules, each constant in one place: the square's size and
// speed, how hard it is thrown up by a landing and by a wall, what pulls it
// (m/s^2), how soon it is back after a death, what the diamonds give, and the
// font every text of the game is set in and the dark grey it is mostly drawn in.
#pragma once
#include "engine/color.h"

namespace game {

inline constexpr float kSquareSize = 7;      // a side, in units
inline constexpr double kSquareSpeed = 2.5;  // units a frame while a finger holds a side

inline constexpr float kBounceVy = -240;      // every landing on ground or a platform
inline constexpr float kWalljumpVy = -200;    // every touch of a side wall
inline constexpr float kNormalGravityY = 20;  // pulls down
inline constexpr float kWaterGravityY = -30;  // in water: pulls up, one and a half times as hard

// A death's debris fly out for this long; then the square is back at the respawn point.
inline constexpr double kRespawnMs = 200;
// Every this-many-th diamond gives five lives instead of counting on.
inline constexpr int kDiamondsForLives = 10;

inline constexpr const char* kGameFont = "vornelfont.ttf";
// The texts, the counters, the dark square, the spikes and the gates.
inline constexpr vx::Color kDarkGrey{0.3f, 0.3f, 0.3f, 1};

}  // namespace game
