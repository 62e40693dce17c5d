// The CRT filter's per-pixel math: the reference the GPU shader is tested
// against. p is the output point in picture coordinates (0..1 across the width
// and the height, y = 0 at the top); t is seconds since start. Reads may fall a
// little outside 0..1: the sampler clamps them to the edge, as a GPU texture
// does. The result is clamped to 0..1, as the GPU clamps a shader's output.
#pragma once
#include <functional>

namespace vx {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

using PictureSampler = std::function<Rgba(float u, float v)>;

Rgba crtPixel(const PictureSampler& source, float px, float py, float tSeconds);

}  // namespace vx
