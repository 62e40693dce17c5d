/*
 * Opens each font file at most once and hands out lists of the open fonts set to a requested size.
 * chain() builds a list through open(), which waits for SDL_ttf when first needed; pick() and
 * missingGlyphs() then ask the listed fonts for glyphs. The size belongs to the shared font, so a
 * later chain() call with another size also changes fonts in lists handed out earlier.
 */
#include "backend/sdl/font_chain.h"

#include <cstdio>

#include "backend/sdl/utf8.h"
#include "engine/log.h"

namespace vx::sdl {

FontChain::FontChain(std::filesystem::path assetsDir, TtfLoading library)
    : assetsDir_(std::move(assetsDir)), loading_(library.valid() ? std::move(library) : loadTtfWhenNeeded()) {}

// The body runs before the members are destroyed, so ttf_ still exists; a non-null font can only
// have come from it.
FontChain::~FontChain() {
    for (auto& [name, font] : fonts_)
        if (font) ttf_->closeFont(font);
}

const TtfLibrary* FontChain::ttf() {
    if (loading_.valid()) ttf_ = loading_.get();
    return ttf_.get();
}

TTF_Font* FontChain::open(const std::string& fileName) {
    auto it = fonts_.find(fileName);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (const TtfLibrary* library = ttf()) {
        const std::string path = (assetsDir_ / fileName).string();
        font = library->openFont(path.c_str(), 16);
        if (!font)
            vx::logf(vx::unprefixed("text"), "font %s not loaded (%s): its texts use the fallback fonts", path.c_str(),
                     SDL_GetError());
    }
    // A failure is stored too, so the next request returns nullptr without a second try or
    // message.
    fonts_[fileName] = font;
    return font;
}

std::vector<TTF_Font*> FontChain::chain(const std::string& fontFile, int pixelSize) {
    std::vector<TTF_Font*> fonts;
    auto add = [&](const std::string& name) {
        TTF_Font* font = open(name);
        if (!font) return;
        // A font new to the map starts at 0, so its first use sets the size even when 16 is asked
        // for.
        int& size = sizes_[font];
        if (size != pixelSize) {
            ttf_->setFontSize(font, pixelSize);
            size = pixelSize;
        }
        fonts.push_back(font);
    };
    add(fontFile);
    for (const char* fallback : kFallbackFiles) add(fallback);
    return fonts;
}

// An empty list also gives 0, so check for that before indexing.
std::size_t FontChain::pick(const std::vector<TTF_Font*>& fonts, char32_t codepoint) {
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (ttf_->glyphIsProvided32(fonts[i], Uint32(codepoint))) return i;
    return 0;
}

std::u32string FontChain::missingGlyphs(const std::string& text, const std::string& fontFile) {
    // This leaves the shared fonts at size 16 until chain() is called again.
    const auto fonts = chain(fontFile, 16);
    std::u32string missing;
    for (char32_t cp : decodeUtf8(text)) {
        if (cp == U'\n') continue;
        bool found = false;
        for (TTF_Font* font : fonts) found = found || ttf_->glyphIsProvided32(font, Uint32(cp));
        if (!found) missing.push_back(cp);
    }
    return missing;
}

}  // namespace vx::sdl
