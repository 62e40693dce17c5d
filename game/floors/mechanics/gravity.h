// The two gravities of the water world, in m/s^2: the physics world keeps
// whichever was set last, across scenes.
#pragma once
#include "engine/physics.h"
#include "game/runtime/feel.h"

namespace game {

inline void setNormalGravity(vx::Physics& physics) { physics.setGravity(0, kNormalGravityY); }
inline void setWaterGravity(vx::Physics& physics) { physics.setGravity(0, kWaterGravityY); }

}  // namespace game
