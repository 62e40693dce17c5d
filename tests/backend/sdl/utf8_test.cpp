/*
 * Checks that decodeUtf8 and appendUtf8 undo each other and that malformed input yields U+FFFD
 * without losing the characters after it.
 */
#include "backend/sdl/utf8.h"

#include <gtest/gtest.h>

namespace vx::sdl {
namespace {

TEST(Utf8, DecodesOneToFourByteCharacters) {
    EXPECT_EQ(decodeUtf8("a\xC3\x97\xE5\xA4\xA2\xF0\x9F\x96\xA4"), (std::u32string{U'a', 0xD7, 0x5922, 0x1F5A4}));
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    // The literal is split because a hex escape would otherwise take the following "a" as another
    // digit.
    EXPECT_EQ(decodeUtf8("\xFF"
                         "a"),
              (std::u32string{0xFFFD, U'a'}));
    EXPECT_EQ(decodeUtf8("\xE5\xA4"), (std::u32string{0xFFFD}));
    EXPECT_EQ(decodeUtf8("\xE5"
                         "ab"),
              (std::u32string{0xFFFD, U'a', U'b'}));
}

TEST(Utf8, EncodingRoundTrips) {
    const std::string text = "x\xC3\x97\xE5\xA4\xA2\xF0\x9F\x96\xA4";
    std::string back;
    for (char32_t cp : decodeUtf8(text)) appendUtf8(back, cp);
    EXPECT_EQ(back, text);
}

}  // namespace
}  // namespace vx::sdl
