/*
 * Opens SDL_ttf with dlopen, fills a table of function pointers from it and starts it, giving
 * nullptr if a step fails. The two loaders wrap the same load() in a future: one runs it at once
 * on another thread, the other inside the first get() or wait().
 */
#include "backend/sdl/ttf_library.h"

#include <dlfcn.h>

#include "engine/log.h"

namespace vx::sdl {
namespace {

// The name every SDL_ttf 2 installs its library under.
constexpr const char* kLibraryName = "libSDL2_ttf-2.0.so.0";

// Function is deduced from the pointer passed in, so the cast follows the type that SDL_ttf's own
// header declares.
template <class Function>
bool find(void* library, const char* name, Function& into) {
    into = reinterpret_cast<Function>(dlsym(library, name));
    if (!into) vx::logf(vx::unprefixed("text"), "text disabled: %s has no %s", kLibraryName, name);
    return into != nullptr;
}

}  // namespace

std::unique_ptr<TtfLibrary> TtfLibrary::load() {
    // Never unloaded: it stays for the rest of the run, as a linked library would.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        vx::logf(vx::unprefixed("text"), "text disabled: %s", dlerror());
        return nullptr;
    }
    std::unique_ptr<TtfLibrary> ttf(new TtfLibrary);
    decltype(&TTF_Init) init = nullptr;
    decltype(&TTF_Quit) quit = nullptr;
    // The chain stops at the first missing name, so one line is logged however many are absent.
    const bool found = find(library, "TTF_Init", init) && find(library, "TTF_Quit", quit) &&
                       find(library, "TTF_OpenFont", ttf->openFont) && find(library, "TTF_CloseFont", ttf->closeFont) &&
                       find(library, "TTF_SetFontSize", ttf->setFontSize) &&
                       find(library, "TTF_GlyphIsProvided32", ttf->glyphIsProvided32) &&
                       find(library, "TTF_SizeUTF8", ttf->sizeUtf8) &&
                       find(library, "TTF_FontAscent", ttf->fontAscent) &&
                       find(library, "TTF_FontDescent", ttf->fontDescent) &&
                       find(library, "TTF_RenderUTF8_Blended", ttf->renderUtf8Blended);
    if (!found) return nullptr;
    if (init() != 0) {
        vx::logf(vx::unprefixed("text"), "text disabled: SDL_ttf failed to start: %s", SDL_GetError());
        return nullptr;
    }
    // Set only once init() has succeeded, so destroying a half-loaded object does not call
    // TTF_Quit without its TTF_Init.
    ttf->quit_ = quit;
    return ttf;
}

TtfLibrary::~TtfLibrary() {
    if (quit_) quit_();
}

TtfLoading loadTtfMeanwhile() { return std::async(std::launch::async, &TtfLibrary::load); }
TtfLoading loadTtfWhenNeeded() { return std::async(std::launch::deferred, &TtfLibrary::load); }

}  // namespace vx::sdl
