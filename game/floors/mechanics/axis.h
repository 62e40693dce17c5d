// The axis a mechanic moves an object along, and a tween to a place on it.
#pragma once
#include "engine/tweens.h"

namespace game {

enum class Axis { X, Y };

inline vx::TweenTarget along(Axis axis, float target) {
    vx::TweenTarget to;
    (axis == Axis::X ? to.x : to.y) = target;
    return to;
}

}  // namespace game
