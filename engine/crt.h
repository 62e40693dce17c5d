// The CRT filter's per-pixel math: the reference the GPU shader is tested
// against. p is the output point in picture coordinates (0..1 across the width
// and the height, y = 0 at the top); t is seconds since start. The source is
// sampled with clamp-to-edge.
#pragma once
#include <functional>

namespace vx {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

using PictureSampler = std::function<Rgba(float u, float v)>;

Rgba crtPixel(const PictureSampler& source, float px, float py, float tSeconds);

}  // namespace vx
