/*
 * Looks up a picture by file name, decoding it on the first request and answering later ones from
 * a map.
 */
#include "backend/sdl/image_textures.h"

#include <cstring>

#include "backend/sdl/picture.h"

namespace vx::sdl {

const Sprite* ImageTextures::get(const std::string& file) {
    auto it = images_.find(file);
    if (it == images_.end()) {
        std::optional<AtlasPicture> image;
        const std::string path = (assetsDir_ / file).string();
        Picture picture = loadPng(path);
        if (!picture.empty()) {
            std::vector<std::uint32_t> rgba(picture.rgba.size() / 4);
            std::memcpy(rgba.data(), picture.rgba.data(), picture.rgba.size());
            image.emplace(picture.width, picture.height, std::move(rgba));
        }  // else loadPng has said why, once
        // An empty optional is stored as well, so a file that failed is not read again and gives
        // nullptr from then on.
        it = images_.emplace(file, std::move(image)).first;
    }
    return it->second ? &it->second->sprite(atlas_) : nullptr;
}

}  // namespace vx::sdl
