// SDL_ttf, loaded while the game runs rather than linked to it: it brings
// FreeType, HarfBuzz, GLib and their own libraries, which a linked game loads
// and relocates before main, several milliseconds of the window's first frame.
// Loaded on a thread beside the window's start-up, they cost that frame nothing.
#pragma once
#include <SDL_ttf.h>

#include <future>
#include <memory>

namespace vx::sdl {

class TtfLibrary {
public:
    // Loaded and started, or nullptr when it cannot be (said on stderr).
    static std::unique_ptr<TtfLibrary> load();
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;

    decltype(&TTF_OpenFont) openFont = nullptr;
    decltype(&TTF_CloseFont) closeFont = nullptr;
    decltype(&TTF_SetFontSize) setFontSize = nullptr;
    decltype(&TTF_GlyphIsProvided32) glyphIsProvided32 = nullptr;
    decltype(&TTF_SizeUTF8) sizeUtf8 = nullptr;
    decltype(&TTF_FontAscent) fontAscent = nullptr;
    decltype(&TTF_FontDescent) fontDescent = nullptr;
    decltype(&TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;

private:
    TtfLibrary() = default;
    decltype(&TTF_Quit) quit_ = nullptr;
};

using TtfLoading = std::future<std::unique_ptr<TtfLibrary>>;

// Loading on a thread of its own, from now.
TtfLoading loadTtfMeanwhile();
// Loading when first waited for.
TtfLoading loadTtfWhenNeeded();

}  // namespace vx::sdl
