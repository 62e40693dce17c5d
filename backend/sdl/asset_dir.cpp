/*
 * Resolves the asset folder from a non-empty VX_ASSETS, else relative to the executable, or to the
 * working directory when SDL cannot tell.
 */
#include "backend/sdl/asset_dir.h"

#include <SDL.h>

#include <cstdlib>

namespace vx::sdl {

std::filesystem::path findAssetsDir() {
    if (const char* dir = std::getenv("VX_ASSETS"); dir && *dir) return dir;
    char* base = SDL_GetBasePath();
    std::filesystem::path exeDir = base ? base : ".";
    SDL_free(base);
    return (exeDir / ".." / "assets").lexically_normal();
}

}  // namespace vx::sdl
