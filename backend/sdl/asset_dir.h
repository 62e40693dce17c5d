// Where the game's asset files are: $VX_ASSETS, else <executable dir>/../assets.
#pragma once
#include <filesystem>

namespace vx::sdl {

std::filesystem::path findAssetsDir();

}  // namespace vx::sdl
