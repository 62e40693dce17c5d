/*
 * Creates, moves and deletes one GL texture name, with 0 standing for no texture.
 */
#include "backend/sdl/gl_texture.h"

#include <utility>

namespace vx::sdl {

GlTexture::GlTexture(int width, int height, const void* rgbaPixels, Filtering filtering)
    : width_(width), height_(height) {
    const GLint filter = filtering == Filtering::Linear ? GL_LINEAR : GL_NEAREST;
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // ES 2 also needs clamping to sample textures whose sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are read without padding; the setting stays in the context for later uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgbaPixels);
}

GlTexture::~GlTexture() {
    if (id_) glDeleteTextures(1, &id_);
}

// Zeroing the source's id keeps its destructor from deleting the texture now held here.
GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    // Without this test, moving an object onto itself would delete its own texture.
    if (this != &other) {
        if (id_) glDeleteTextures(1, &id_);
        id_ = std::exchange(other.id_, 0);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

}  // namespace vx::sdl
