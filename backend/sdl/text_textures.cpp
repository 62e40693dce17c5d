#include "backend/sdl/text_textures.h"

#include "backend/sdl/text_bitmap.h"

namespace vx::sdl {

const GlTexture* TextTextures::get(const std::string& text, const std::string& fontFile, int pixelSize) {
    Key key{text, fontFile, pixelSize};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        const TextBitmap bitmap = renderText(fonts_, text, fontFile, pixelSize);
        Entry entry;
        if (!bitmap.empty()) entry.texture = GlTexture(bitmap.width, bitmap.height, bitmap.pixels.data());
        it = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second.texture : nullptr;
}

void TextTextures::endFrame() {
    ++frame_;
    std::erase_if(entries_, [&](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

}  // namespace vx::sdl
