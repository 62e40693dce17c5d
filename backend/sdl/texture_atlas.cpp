#include "backend/sdl/texture_atlas.h"

#include <algorithm>
#include <vector>

namespace vx::sdl {
namespace {
constexpr int kPadding = 1;  // keeps linear reads from picking up a neighbour
constexpr int kWhiteSize = 4;

// Clears a texture to transparent by drawing into it, which spares start-up a zeroed copy
// of the whole atlas to fill and upload; a GL that cannot draw into it gets the copy.
void clearToTransparent(const GlTexture& texture) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    const bool drawable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (drawable) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &framebuffer);
    if (drawable) return;
    const std::vector<std::uint32_t> zeros(std::size_t(texture.width()) * std::size_t(texture.height()), 0);
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
}

}  // namespace

TextureAtlas::TextureAtlas(std::function<void()> beforeRestart, std::function<void()> afterGrowing)
    : beforeRestart_(std::move(beforeRestart)), afterGrowing_(std::move(afterGrowing)) {
    startOver(kFirstSize);
}

void TextureAtlas::startOver(int size) {
    if (size != size_) {
        size_ = size;
        texture_ = GlTexture(size, size, nullptr);
        clearToTransparent(texture_);
    }
    reset();
}

std::optional<Sprite> TextureAtlas::place(int width, int height, const void* rgba) {
    if (width <= 0 || height <= 0) return std::nullopt;
    if (auto sprite = add(width, height, rgba)) return sprite;
    if (width + kPadding > kMaxSize || height + kPadding > kMaxSize) return std::nullopt;
    if (beforeRestart_) beforeRestart_();
    // Full: a larger texture while there is room to grow, else the same one afresh.
    const int size = size_;
    startOver(std::min(kMaxSize, size_ * 2));
    if (size_ != size && afterGrowing_) afterGrowing_();
    if (auto sprite = add(width, height, rgba)) return sprite;
    return size_ != size ? place(width, height, rgba) : std::nullopt;  // grown but still too small: again
}

void TextureAtlas::reset() {
    shelves_.clear();
    nextTop_ = 0;
    ++generation_;
    const std::vector<std::uint32_t> white(kWhiteSize * kWhiteSize, 0xffffffffu);
    const auto patch = add(kWhiteSize, kWhiteSize, white.data());
    whiteU_ = (patch->u0 + patch->u1) / 2;
    whiteV_ = (patch->v0 + patch->v1) / 2;
}

std::optional<Sprite> TextureAtlas::add(int width, int height, const void* rgba) {
    const int w = width + kPadding, h = height + kPadding;
    if (width <= 0 || height <= 0 || w > size_ || h > size_) return std::nullopt;
    Shelf* shelf = nullptr;
    for (Shelf& s : shelves_)
        if (s.height >= h && s.used + w <= size_ && (!shelf || s.height < shelf->height)) shelf = &s;
    if (!shelf) {
        if (nextTop_ + h > size_) return std::nullopt;
        shelves_.push_back({nextTop_, h, 0});
        nextTop_ += h;
        shelf = &shelves_.back();
    }
    const int x = shelf->used, y = shelf->top;
    shelf->used += w;
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const float k = 1.0f / float(size_);
    return Sprite{texture_.id(), x * k, y * k, (x + width) * k, (y + height) * k, width, height};
}

const Sprite& AtlasPicture::sprite(TextureAtlas& atlas) {
    if (own_ || (sprite_.texture && generation_ == atlas.generation())) return sprite_;
    if (auto placed = atlas.place(width_, height_, rgba_.data())) {
        sprite_ = *placed;
        generation_ = atlas.generation();
    } else {
        own_ = GlTexture(width_, height_, rgba_.data());
        sprite_ = Sprite{own_.id(), 0, 0, 1, 1, width_, height_};
    }
    return sprite_;
}

}  // namespace vx::sdl
