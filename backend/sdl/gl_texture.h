// A texture owned by its holder; RGBA8, clamped edges.
#pragma once
#include "backend/sdl/gl.h"

namespace vx::sdl {

enum class Filtering { Linear, Nearest };

class GlTexture {
public:
    // Holds no texture and makes no GL call, so it needs no context.
    GlTexture() = default;
    GlTexture(int width, int height, const void* rgbaPixels, Filtering filtering = Filtering::Linear);
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    // A copy would share the id, and the first one destroyed would delete the other's texture.
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    explicit operator bool() const { return id_ != 0; }

private:
    GLuint id_ = 0;
    // A moved-from texture keeps its old size, so test id_ for emptiness.
    int width_ = 0, height_ = 0;
};

}  // namespace vx::sdl
