// Image files from the asset folder, decoded on first use and kept (placed in
// the atlas). A file that cannot be read prints one stderr line and draws nothing.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "backend/sdl/texture_atlas.h"

namespace vx::sdl {

class ImageTextures {
public:
    ImageTextures(std::filesystem::path assetsDir, TextureAtlas& atlas)
        : assetsDir_(std::move(assetsDir)), atlas_(atlas) {}

    const Sprite* get(const std::string& file);  // nullptr if unreadable

private:
    std::filesystem::path assetsDir_;
    TextureAtlas& atlas_;
    std::map<std::string, std::optional<AtlasPicture>> images_;
};

}  // namespace vx::sdl
