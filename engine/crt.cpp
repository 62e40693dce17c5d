#include "engine/crt.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

template <class Fn>
void eachChannel(Rgba& c, Fn fn) {
    c.r = fn(c.r);
    c.g = fn(c.g);
    c.b = fn(c.b);
    c.a = fn(c.a);
}

}  // namespace

// Float throughout, like the shader. Reads outside 0..1 (the corners bulge out
// by a hair, the fringes reach past the edges) are the sampler's to clamp.
Rgba crtPixel(const PictureSampler& source, float px, float py, float tSeconds) {
    const float t = tSeconds;

    // Bulge: the middle is read from nearer the centre, so it looks magnified.
    const float dx = px - 0.5f, dy = py - 0.5f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float m = -0.1f * (0.7f - d);
    const float qx = px + m * dx, qy = py + m * dy;

    // Colour fringes: each colour read from a slightly shifted point.
    Rgba c;
    c.r = source(qx + 0.002f, qy).r;
    c.g = source(qx, qy - 0.001f).g;
    c.b = source(qx - 0.002f, qy).b;
    c.a = 1;

    eachChannel(c, [](float v) { return clamp01(0.5f * v + 0.6f * v * v); });  // contrast
    const float vignette = 1.2f - 2 * d * d;
    eachChannel(c, [&](float v) { return v * vignette; });
    c.r *= 1.10f;  // warm tint
    c.b *= 0.90f;
    const float scanLines = 0.1f * std::sin(10 * t + 1000 * qy);
    const float interference = 0.04f * std::sin(5 * t - 100 * qy);
    const float flicker = 0.01f * std::sin(100 * t);
    eachChannel(c, [&](float v) { return v + scanLines + interference + flicker; });

    // The GPU clamps what a shader writes; the reference does the same.
    eachChannel(c, clamp01);
    return c;
}

}  // namespace vx
