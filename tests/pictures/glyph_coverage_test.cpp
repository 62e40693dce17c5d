// Every text the game can show must draw without missing-glyph boxes: each
// string literal in the game's sources is checked against the font chain.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "backend/sdl/font_chain.h"
#include "tests/pictures/picture_env.h"

namespace vx {
namespace {

// Turns the characters between a literal's quotes into the text to check: `\n` becomes a line
// break, `\t` a space, and another escaped character stands for itself, so `\"` gives a plain
// quote.
std::string unescape(const std::string& literal) {
    std::string out;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            out += literal[i];
            continue;
        }
        // Stepping past the escaped character keeps it from being read again: an escaped backslash
        // followed by `n` gives a backslash and an `n`, not a line break.
        const char c = literal[++i];
        out += c == 'n' ? '\n' : c == 't' ? ' ' : c;
    }
    return out;
}

std::vector<std::string> gameStringLiterals() {
    std::vector<std::string> literals;
    const char* source = std::getenv("VX_SOURCE_DIR");
    const std::filesystem::path game = std::filesystem::path(source ? source : ".") / "game";
    if (!std::filesystem::exists(game)) return literals;
    // The `\\.` branch takes a backslash together with the character after it, so an escaped quote
    // does not end the literal. Group 1 is the text without prefix or quotes.
    const std::regex literal(R"re((?:u8)?"((?:[^"\\\n]|\\.)*)")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            // A quoted include path would otherwise be collected as a text.
            if (line.rfind("#include", 0) == 0) continue;
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it)
                literals.push_back(unescape((*it)[1].str()));
        }
    }
    return literals;
}

std::string hex(const std::u32string& codepoints) {
    std::ostringstream out;
    // The cast makes the stream print a number, so U+FFFF comes out as ` U+FFFF`.
    for (char32_t cp : codepoints) out << " U+" << std::hex << std::uppercase << std::uint32_t(cp);
    return out.str();
}

// Asks under both font names, whereas the scan of the sources below asks only for vornelfont.ttf.
TEST(GlyphCoverage, TheGamesSpecialCharactersHaveGlyphsInBothFonts) {
    sdl::FontChain fonts(test::assetsDir());
    for (const char* font : {"vornelfont.ttf", "gameFont.ttf"})
        for (const char* text :
             {"\xF0\x9F\x96\xA4 :", "\xE5\xA4\xA2", "Diamonds: +5 lifes! Congratulations!", "\xC3\x97 \xE2\x86\x92"})
            EXPECT_EQ(fonts.missingGlyphs(text, font), U"")
                << font << ": " << text << hex(fonts.missingGlyphs(text, font));
}

TEST(GlyphCoverage, EveryStringInTheGameDrawsWithoutMissingGlyphs) {
    sdl::FontChain fonts(test::assetsDir());
    for (const std::string& text : gameStringLiterals())
        EXPECT_EQ(fonts.missingGlyphs(text, "vornelfont.ttf"), U"")
            << text << hex(fonts.missingGlyphs(text, "vornelfont.ttf"));
}

// Keeps the other two tests meaningful: they expect an empty answer, which a check that never
// reported anything would also give. U+FFFF is a noncharacter, and the `a` before it must not be
// reported.
TEST(GlyphCoverage, ACharacterNoFontHasIsReported) {
    sdl::FontChain fonts(test::assetsDir());
    EXPECT_EQ(fonts.missingGlyphs("a\xEF\xBF\xBF", "vornelfont.ttf"), U"\xFFFF");
}

}  // namespace
}  // namespace vx
