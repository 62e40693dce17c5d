// One-property tween targets, for the tweens the runtime makes.
#pragma once
#include "engine/tweens.h"

namespace game {

inline vx::TweenTarget toY(float y) {
    vx::TweenTarget target;
    target.y = y;
    return target;
}

inline vx::TweenTarget toAlpha(float alpha) {
    vx::TweenTarget target;
    target.alpha = alpha;
    return target;
}

}  // namespace game
