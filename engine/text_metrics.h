// The box a text takes, estimated from its characters so that hit-testing and
// layout are the same headless and in the window: each line is 0.6 of the font
// size per character wide and one font size high, and each line starts 1.15
// font sizes below the one before it. The renderer lays lines out by the same
// advance, so a text drawn in the window stays inside its box.
#pragma once
#include <string>

namespace vx {

inline constexpr float kLineAdvancePerSize = 1.15f;
inline float lineAdvance(float fontSize) { return fontSize * kLineAdvancePerSize; }

struct TextBox {
    float width, height;
};

TextBox estimateTextBox(const std::string& text, float fontSize);

}  // namespace vx
