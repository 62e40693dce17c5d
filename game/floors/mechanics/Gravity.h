// The two gravities of the water world, in m/s^2: the physics world keeps
// whichever was set last, across scenes.
#pragma once
#include "engine/physics.h"

namespace game {

inline constexpr float kNormalGravityY = 20;  // pulls down
inline constexpr float kWaterGravityY = -30;  // pulls up, one and a half times as hard

inline void setNormalGravity(vx::Physics& physics) { physics.setGravity(0, kNormalGravityY); }
inline void setWaterGravity(vx::Physics& physics) { physics.setGravity(0, kWaterGravityY); }

}  // namespace game
