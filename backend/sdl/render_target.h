// An offscreen picture to draw into (framebuffer + colour texture), resized on
// demand. It is read back pixel for pixel (nearest texel): the CRT filter's three
// reads per pixel are its main cost on software GL, and linear reads cost double.
#pragma once
#include "backend/sdl/gl_texture.h"

namespace vx::sdl {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Sizes it to exactly width x height; returns false if GL refused.
    bool ensureSize(int width, int height);
    GLuint framebuffer() const { return framebuffer_; }
    const GlTexture& texture() const { return texture_; }

private:
    GLuint framebuffer_ = 0;
    GlTexture texture_;
};

}  // namespace vx::sdl
