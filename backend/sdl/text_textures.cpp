/*
 * Looks a text up by its words, font file and pixel size, renders it only on a miss, and drops
 * unused entries as frames are counted.
 */
#include "backend/sdl/text_textures.h"

#include "backend/sdl/text_bitmap.h"

namespace vx::sdl {

const Sprite* TextTextures::get(const std::string& text, const std::string& fontFile, int pixelSize) {
    Key key{text, fontFile, pixelSize};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        TextBitmap bitmap = renderText(fonts_, text, fontFile, pixelSize);
        Entry entry;
        // A text that draws nothing is still entered, without a picture, so the next call does not
        // render it again.
        if (!bitmap.empty()) entry.picture.emplace(bitmap.width, bitmap.height, std::move(bitmap.pixels));
        it = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.picture ? &it->second.picture->sprite(atlas_) : nullptr;
}

void TextTextures::endFrame() {
    ++frame_;
    // An entry last used in frame 10 goes when the count reaches 71.
    std::erase_if(entries_, [&](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

}  // namespace vx::sdl
