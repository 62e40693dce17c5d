#include "backend/sdl/image_textures.h"

#include <SDL_image.h>

#include <cstdio>

namespace vx::sdl {

const GlTexture* ImageTextures::get(const std::string& file) {
    auto it = textures_.find(file);
    if (it == textures_.end()) {
        GlTexture texture;
        const std::string path = (assetsDir_ / file).string();
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rgba && rgba->pitch == rgba->w * 4) {
            texture = GlTexture(rgba->w, rgba->h, rgba->pixels);
        } else {
            std::fprintf(stderr, "image %s not loaded (%s): it draws nothing\n", path.c_str(), IMG_GetError());
        }
        if (rgba) SDL_FreeSurface(rgba);
        if (loaded) SDL_FreeSurface(loaded);
        it = textures_.emplace(file, std::move(texture)).first;
    }
    return it->second ? &it->second : nullptr;
}

}  // namespace vx::sdl
