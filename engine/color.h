// Colours as RGB(A) fractions from 0 to 1; a shape with no fill set is white.
#pragma once

namespace vx {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

inline Color grey(float v, float a = 1) { return {v, v, v, a}; }

}  // namespace vx
