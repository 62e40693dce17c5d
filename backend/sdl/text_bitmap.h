// A text drawn into a white-on-transparent bitmap (tinted when drawn). "\n"
// breaks lines, blanks are kept, and lines are left-aligned in one block.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "backend/sdl/font_chain.h"

namespace vx::sdl {

struct TextBitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // RGBA bytes in memory order, rows top-down
    bool empty() const { return width == 0 || height == 0; }
};

TextBitmap renderText(FontChain& fonts, const std::string& text, const std::string& fontFile, int pixelSize);

}  // namespace vx::sdl
