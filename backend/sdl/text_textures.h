// Texts drawn once into the atlas and kept while they are on screen; a text
// not drawn for a second is dropped, so tweened sizes do not pile up.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "backend/sdl/font_chain.h"
#include "backend/sdl/texture_atlas.h"

namespace vx::sdl {

class TextTextures {
public:
    TextTextures(FontChain& fonts, TextureAtlas& atlas) : fonts_(fonts), atlas_(atlas) {}

    // nullptr when the text draws nothing (empty, or no font at all).
    const Sprite* get(const std::string& text, const std::string& fontFile, int pixelSize);
    void endFrame();
    std::size_t size() const { return entries_.size(); }

private:
    static constexpr std::uint64_t kKeepFrames = 60;
    using Key = std::tuple<std::string, std::string, int>;
    struct Entry {
        std::optional<AtlasPicture> picture;
        std::uint64_t lastUsed = 0;
    };
    FontChain& fonts_;
    TextureAtlas& atlas_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace vx::sdl
