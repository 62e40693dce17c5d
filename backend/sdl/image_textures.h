// Image files from the asset folder as textures, loaded on first use and kept.
// A file that cannot be read prints one stderr line and draws nothing.
#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "backend/sdl/gl_texture.h"

namespace vx::sdl {

class ImageTextures {
public:
    explicit ImageTextures(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

    const GlTexture* get(const std::string& file);  // nullptr if unreadable

private:
    std::filesystem::path assetsDir_;
    std::map<std::string, GlTexture> textures_;
};

}  // namespace vx::sdl
