/*
 * Opens each font file at most once and shares the handle between all requests. `chain` does the
 * loading and sizing, and `pick` then searches the list it returned. Since the handles are shared,
 * a list keeps its glyph size only until the next `chain` call that needs another one, and
 * `missingGlyphs` makes such a call too.
 */
#include "backend/sdl/font_chain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backend/sdl/utf8.h"
#include "engine/log.h"
#include "engine/text_metrics.h"

namespace vx::sdl {

FontChain::FontChain(std::filesystem::path assetsDir, TtfLoading library)
    : assetsDir_(std::move(assetsDir)), loading_(library.valid() ? std::move(library) : loadTtfWhenNeeded()) {}

FontChain::~FontChain() {
    // Runs before the members go, so `ttf_` is still there to close the fonts it opened.
    for (auto& [name, font] : fonts_)
        if (font) ttf_->closeFont(font);
}

const TtfLibrary* FontChain::ttf() {
    // Taking the result leaves `loading_` invalid, so only the first call can wait.
    if (loading_.valid()) ttf_ = loading_.get();
    return ttf_.get();
}

TTF_Font* FontChain::open(const std::string& fileName) {
    auto it = fonts_.find(fileName);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (const TtfLibrary* library = ttf()) {
        const std::string path = (assetsDir_ / fileName).string();
        constexpr int kMeasuredAt = 16;
        font = library->openFont(path.c_str(), kMeasuredAt);
        int advance = 0, height = 0;
        if (!font)
            vx::logf(vx::unprefixed("text"), "font %s not loaded (%s): its texts use the fallback fonts", path.c_str(),
                     SDL_GetError());
        else if (library->sizeUtf8(font, "0", &advance, &height) == 0 && advance > 0)
            advancePerSize_[font] = float(advance) / float(kMeasuredAt);
        if (font) sizes_[font] = kMeasuredAt;
    }
    // A failure is stored as well, so a missing file is neither tried nor logged again.
    fonts_[fileName] = font;
    return font;
}

int FontChain::glyphSize(TTF_Font* first, int textPixels) const {
    const auto measured = advancePerSize_.find(first);
    if (measured == advancePerSize_.end()) return textPixels;
    // A whole-pixel advance, or the hinting rounds each glyph's up past the box.
    const float advance = std::max(1.f, std::floor(float(textPixels) * vx::kCharWidthPerSize));
    // With "0" 10 pixels wide at 16, the ratio is 0.625: an advance of 12 gives 19.2, so size 19.
    // The small addend keeps an exact quotient from rounding down to one less.
    return std::max(1, int(std::floor(advance / measured->second + 1e-3f)));
}

std::vector<TTF_Font*> FontChain::chain(const std::string& fontFile, int textPixels) {
    std::vector<TTF_Font*> fonts;
    if (TTF_Font* font = open(fontFile)) fonts.push_back(font);
    for (const char* fallback : kFallbackFiles)
        if (TTF_Font* font = open(fallback)) fonts.push_back(font);
    if (fonts.empty()) return fonts;
    // If the requested font is missing, the first fallback sets the size.
    const int pixelSize = glyphSize(fonts[0], textPixels);
    for (TTF_Font* font : fonts) {
        int& size = sizes_[font];
        // Setting a size drops SDL_ttf's cached glyphs, so an unchanged one is skipped.
        if (size != pixelSize) {
            ttf_->setFontSize(font, pixelSize);
            size = pixelSize;
        }
    }
    return fonts;
}

std::size_t FontChain::pick(const std::vector<TTF_Font*>& fonts, char32_t codepoint) {
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (ttf_->glyphIsProvided32(fonts[i], Uint32(codepoint))) return i;
    // Also the answer for an empty list, so check that before indexing.
    return 0;
}

std::u32string FontChain::missingGlyphs(const std::string& text, const std::string& fontFile) {
    const auto fonts = chain(fontFile, 16);
    std::u32string missing;
    for (char32_t cp : decodeUtf8(text)) {
        if (cp == U'\n') continue;
        bool found = false;
        for (TTF_Font* font : fonts) found = found || ttf_->glyphIsProvided32(font, Uint32(cp));
        // A code point that occurs twice is listed twice.
        if (!found) missing.push_back(cp);
    }
    return missing;
}

}  // namespace vx::sdl
