// Two floats in the plane: a position, a size, a velocity or gravity, in
// whatever unit the call that hands it over names. Plain data, so `{25, 60}`
// makes one.
#pragma once

namespace vx {

struct Vec2 {
    float x = 0, y = 0;

    constexpr bool operator==(const Vec2&) const = default;
};

}  // namespace vx
