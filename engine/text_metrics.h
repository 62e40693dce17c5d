// The box a text takes, estimated from its characters so that hit-testing and
// layout are the same headless and in the window: each line is 0.6 of the font
// size per character wide, and each line one font size high.
#pragma once
#include <string>

namespace vx {

struct TextBox {
    float width, height;
};

TextBox estimateTextBox(const std::string& text, float fontSize);

}  // namespace vx
