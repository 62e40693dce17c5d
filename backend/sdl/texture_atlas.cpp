#include "backend/sdl/texture_atlas.h"

#include <algorithm>
#include <vector>

namespace vx::sdl {
namespace {
// Every picture goes in with a transparent border of its own, so linear reads at its edge
// never pick up a neighbour, nor what an earlier fill left before the atlas started over;
// the texture itself is never cleared, which spares start-up and growth a pass over it.
constexpr int kBorder = 1;
constexpr int kWhiteSize = 4;

std::vector<std::uint32_t> withBorder(int width, int height, const void* rgba) {
    const int w = width + 2 * kBorder;
    std::vector<std::uint32_t> out(std::size_t(w) * std::size_t(height + 2 * kBorder), 0);
    const auto* rows = static_cast<const std::uint32_t*>(rgba);
    for (int y = 0; y < height; ++y)
        std::copy_n(rows + std::size_t(y) * std::size_t(width), width,
                    out.begin() + std::ptrdiff_t(std::size_t(y + kBorder) * std::size_t(w) + kBorder));
    return out;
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
    }
    reset();
}

std::optional<Sprite> TextureAtlas::place(int width, int height, const void* rgba) {
    if (width <= 0 || height <= 0) return std::nullopt;
    if (auto sprite = add(width, height, rgba)) return sprite;
    if (width + 2 * kBorder > kMaxSize || height + 2 * kBorder > kMaxSize) return std::nullopt;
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
    const int w = width + 2 * kBorder, h = height + 2 * kBorder;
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
    const int x = shelf->used + kBorder, y = shelf->top + kBorder;
    shelf->used += w;
    const std::vector<std::uint32_t> framed = withBorder(width, height, rgba);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x - kBorder, y - kBorder, w, h, GL_RGBA, GL_UNSIGNED_BYTE, framed.data());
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
