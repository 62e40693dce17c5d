// The game's fonts with their fallbacks: each code point is drawn with the
// first font of the chain that has it (the requested font, then the symbol
// font, then the wide Unicode font), so no text shows missing-glyph boxes.
// The chain is sized by the requested font's character advance, so that its
// lines are as wide as the engine's text boxes whatever the font's own em.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/sdl/ttf_library.h"

namespace vx::sdl {

class FontChain {
public:
    static constexpr const char* kFallbackFiles[] = {"fallback-symbols.otf", "fallback-unicode.otf"};

    // SDL_ttf comes from `library`, waited for at the first text.
    explicit FontChain(std::filesystem::path assetsDir, TtfLoading library = loadTtfWhenNeeded());
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // The fonts to try for `fontFile`, in order, for a text `textPixels` high: all set to the glyph
    // size at which the first one's character advance is the engine's share of that height (never
    // above it); missing files are left out.
    std::vector<_TTF_Font*> chain(const std::string& fontFile, int textPixels);
    // Index into chain() of the font that draws `codepoint` (0 when none has it).
    std::size_t pick(const std::vector<_TTF_Font*>& fonts, char32_t codepoint);
    // The code points of `text` that no font of the chain has.
    std::u32string missingGlyphs(const std::string& text, const std::string& fontFile);

    // SDL_ttf's functions; nullptr when it is missing, and chain() then empty.
    const TtfLibrary* ttf();

private:
    _TTF_Font* open(const std::string& fileName);
    int glyphSize(_TTF_Font* first, int textPixels) const;

    std::filesystem::path assetsDir_;
    std::map<std::string, _TTF_Font*> fonts_;  // nullptr: failed to open (reported once)
    std::map<_TTF_Font*, int> sizes_;
    std::map<_TTF_Font*, float> advancePerSize_;  // the width of "0" over the size it was measured at
    TtfLoading loading_;
    std::unique_ptr<TtfLibrary> ttf_;
};

}  // namespace vx::sdl
