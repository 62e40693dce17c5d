// The box a text takes, from its characters, so that hit-testing and layout are
// the same headless and in the window: each line is 0.4 of the font size per
// character wide and one font size high, and each line starts 0.9 font sizes
// below the one before it. The renderer sizes the fonts to that character width
// and lays lines out by the same advance, so a text drawn in the window fills
// its box and stays inside it. Narrow and close enough that the game's signs
// hold their texts with room to spare.
#pragma once
#include <string>

namespace vx {

inline constexpr float kCharWidthPerSize = 0.4f;
inline constexpr float kLineAdvancePerSize = 0.9f;
inline float lineAdvance(float fontSize) { return fontSize * kLineAdvancePerSize; }

struct TextBox {
    float width, height;
};

TextBox estimateTextBox(const std::string& text, float fontSize);

}  // namespace vx
