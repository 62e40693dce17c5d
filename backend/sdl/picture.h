// An RGBA picture in memory (rows top-down) and its PNG files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vx::sdl {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width == 0 || height == 0; }
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    }
};

// Both print one stderr line on failure; loadPng then returns an empty picture. savePng writes as
// vx::replaceFile does: a failed save leaves the file that was there.
bool savePng(const Picture& picture, const std::string& path);
Picture loadPng(const std::string& path);

}  // namespace vx::sdl
