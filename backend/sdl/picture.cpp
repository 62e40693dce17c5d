#include "backend/sdl/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "engine/log.h"

namespace vx::sdl {

bool savePng(const Picture& picture, const std::string& path) {
    if (picture.empty()) {
        vx::logf("video", "picture %s not written: the picture is empty", path.c_str());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32, picture.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) vx::logf("video", "picture %s not written: %s", path.c_str(), SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

Picture loadPng(const std::string& path) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba) {
        picture.width = rgba->w;
        picture.height = rgba->h;
        picture.rgba.resize(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&picture.rgba[std::size_t(y) * std::size_t(rgba->w) * 4],
                        static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, std::size_t(rgba->w) * 4);
    } else {
        vx::logf("video", "picture %s not read: %s", path.c_str(), IMG_GetError());
    }
    if (rgba) SDL_FreeSurface(rgba);
    if (loaded) SDL_FreeSurface(loaded);
    return picture;
}

}  // namespace vx::sdl
