// One large texture that holds many small pictures (texts, images and a white
// patch for plain shapes), so a whole scene draws with one texture and so in
// one GL call. It starts small (a quicker start-up) and when full starts over,
// twice as large until it reaches its largest; pictures too big for that get a
// texture of their own.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "backend/sdl/gl_texture.h"

namespace vx::sdl {

// A picture somewhere in a texture: which texture, and its corners in texture coordinates.
struct Sprite {
    GLuint texture = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    int width = 0, height = 0;  // pixels
};

class TextureAtlas {
public:
    static constexpr int kFirstSize = 512, kMaxSize = 2048;

    // `beforeRestart` runs before the atlas starts over, while old sprites are still valid;
    // `afterGrowing` after it started over in a larger texture (texture() and the white
    // patch have moved).
    TextureAtlas(std::function<void()> beforeRestart, std::function<void()> afterGrowing);

    // Places a picture (`rgba` rows top-down), starting over when full; nullopt if it
    // can never fit. Sprites placed before a restart are stale (see generation()).
    std::optional<Sprite> place(int width, int height, const void* rgba);
    std::uint64_t generation() const { return generation_; }

    GLuint texture() const { return texture_.id(); }
    // The middle of the white patch: plain shapes read it.
    float whiteU() const { return whiteU_; }
    float whiteV() const { return whiteV_; }

private:
    std::optional<Sprite> add(int width, int height, const void* rgba);
    void startOver(int size);
    void reset();

    struct Shelf {
        int top, height, used;
    };
    std::function<void()> beforeRestart_, afterGrowing_;
    int size_ = 0;
    GlTexture texture_;
    std::vector<Shelf> shelves_;
    int nextTop_ = 0;
    std::uint64_t generation_ = 0;
    float whiteU_ = 0, whiteV_ = 0;
};

// A picture kept in memory, so that it can go back into the atlas after a restart.
class AtlasPicture {
public:
    AtlasPicture(int width, int height, std::vector<std::uint32_t> rgba)
        : width_(width), height_(height), rgba_(std::move(rgba)) {}

    // Where the picture is now, placing it first if needed (or in a texture of its own).
    const Sprite& sprite(TextureAtlas& atlas);

private:
    int width_, height_;
    std::vector<std::uint32_t> rgba_;
    Sprite sprite_;
    std::uint64_t generation_ = 0;
    GlTexture own_;
};

}  // namespace vx::sdl
