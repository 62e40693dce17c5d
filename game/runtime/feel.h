// The game's feel, each constant in one place: how hard the square is thrown
// up by a landing and by a wall, what pulls it (m/s^2), and the font every
// text of the game is set in.
#pragma once

namespace game {

inline constexpr float kBounceVy = -240;    // every landing on ground or a platform
inline constexpr float kWalljumpVy = -200;  // every touch of a side wall
inline constexpr float kNormalGravityY = 20;  // pulls down
inline constexpr float kWaterGravityY = -30;  // in water: pulls up, one and a half times as hard

inline constexpr const char* kGameFont = "vornelfont.ttf";

}  // namespace game
