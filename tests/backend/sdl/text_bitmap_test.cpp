/*
 * Renders short strings through renderText() and measures the pixels, in part against the engine's
 * own text metrics, so that drawn text and the boxes used for hit-testing agree. coverage() counts
 * inked pixels and inkColumns() finds where they lie; both take a pixel as ink when its top byte,
 * the alpha, is above 128, which leaves out faint smoothed edges. The tests check relations and
 * tolerances, not stored images.
 */
#include "backend/sdl/text_bitmap.h"

#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <cmath>

#include "engine/text_metrics.h"
#include "tests/support/expected_log.h"

namespace vx::sdl {
namespace {

int coverage(const TextBitmap& b) {
    int n = 0;
    for (std::uint32_t p : b.pixels) n += (p >> 24) > 128;
    return n;
}

// Columns [left, right) of the bitmap that hold any ink.
std::pair<int, int> inkColumns(const TextBitmap& b, int top, int bottom) {
    // Starting from an empty range, a band without ink returns (width, 0), which a caller can tell
    // by left >= right.
    int left = b.width, right = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < b.width; ++x)
            if ((b.pixels[std::size_t(y) * std::size_t(b.width) + std::size_t(x)] >> 24) > 128) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    return {left, right};
}

class TextBitmapTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this chain is not shared between tests.
    FontChain fonts{VX_TEST_ASSETS_DIR};
};

TEST_F(TextBitmapTest, LinesStackAtTheEnginesLineAdvanceAndBlankLinesCount) {
    const TextBitmap one = renderText(fonts, "ab", "vornelfont.ttf", 20);
    const TextBitmap three = renderText(fonts, "ab\n\nab", "vornelfont.ttf", 20);
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(three.width, one.width);
    // Three lines are two advances taller than one, because the blank middle line takes a full
    // advance.
    EXPECT_EQ(three.height - one.height, std::lround(2 * lineAdvance(20)));
    // The blank line adds no ink, and the same glyphs must give the same pixel count on both other
    // lines.
    EXPECT_EQ(coverage(three), 2 * coverage(one));
}

// What hit-testing takes for the text's box is where its ink is, line after line.
TEST_F(TextBitmapTest, EveryLinesInkLiesInsideTheTextsBox) {
    for (const char* font : {"vornelfont.ttf", "gameFont.ttf"}) {
        const std::string text = "Tlg\nAgj\n\nTy!";
        const TextBitmap b = renderText(fonts, text, font, 40);
        const float boxHeight = estimateTextBox(text, 40).height;
        // The box is taken as centred on the bitmap's height; top is negative when the box is the
        // taller of the two.
        const float top = (float(b.height) - boxHeight) / 2, bottom = top + boxHeight;
        for (int y = 0; y < b.height; ++y) {
            const auto [left, right] = inkColumns(b, y, y + 1);
            if (left >= right) continue;
            EXPECT_TRUE(y >= top - 1 && y < bottom + 1)
                << font << ": ink in row " << y << " of box rows " << top << " to " << bottom;
        }
    }
}

// Hit-testing and the signs' room are measured by the engine's box: the drawn
// text is as wide, to a pixel a glyph, and never wider.
TEST_F(TextBitmapTest, ALineIsAsWideAsTheEnginesBox) {
    const std::string text = "Complete \n climb to\n unlock ";
    for (const char* font : {"vornelfont.ttf", "gameFont.ttf"})
        for (int size : {12, 20, 41, 152}) {
            const TextBitmap b = renderText(fonts, text, font, size);
            const float boxWidth = estimateTextBox(text, float(size)).width;
            EXPECT_LE(float(b.width), boxWidth + 1) << font << " at " << size;
            // The longest lines, "Complete " and " climb to", have nine characters counting their
            // blanks, so one pixel for each allows 9.
            EXPECT_GE(float(b.width), boxWidth - 9) << font << " at " << size;
        }
}

TEST_F(TextBitmapTest, LinesAreLeftAlignedAndLeadingBlanksKept) {
    const TextBitmap b = renderText(fonts, "x\n    x", "vornelfont.ttf", 20);
    // Both lines have the same height, so half the bitmap is one line.
    const int line = b.height / 2;
    const auto first = inkColumns(b, 0, line), second = inkColumns(b, line, b.height);
    EXPECT_LT(first.first, 4);
    EXPECT_GT(second.first, first.first + 20);  // four blanks of a 20 px font
    EXPECT_GE(b.width, second.second);
}

TEST_F(TextBitmapTest, GlyphsTheFontLacksComeFromTheFallbackFonts) {
    const TextBitmap heart = renderText(fonts, "\xF0\x9F\x96\xA4", "vornelfont.ttf", 32);
    EXPECT_GT(coverage(heart), 50);
}

TEST_F(TextBitmapTest, AMissingFontFileStillDrawsWithTheFallbacks) {
    // Announced before the render, since that is the call that logs it.
    testsupport::expectLogLine("no-such-font.ttf not loaded");
    const TextBitmap b = renderText(fonts, "Game over", "no-such-font.ttf", 20);
    EXPECT_GT(coverage(b), 50);
}

TEST_F(TextBitmapTest, EmptyTextDrawsNothing) {
    const TextBitmap b = renderText(fonts, "", "vornelfont.ttf", 20);
    EXPECT_EQ(b.width, 0);
}

}  // namespace
}  // namespace vx::sdl
