/*
 * Checks the script parser on texts held in memory, with no engine and no script files. A text
 * goes through parseScript, which answers with a variant: the commands in script order, or one
 * ScriptError carrying a line number and a message. The tests check which of the two came back
 * before reading it, because std::get throws on the other. Between them they cover the accepted
 * forms, the refusals and the longest times allowed.
 */
#include "backend/headless/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vx::headless {
namespace {

ParsedScript parse(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

TEST(Script, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    auto parsed = parse(
        "# a comment\n"
        "wait 300\n"
        "\n"
        "frames 2   # trailing comment\n"
        "touch 1 began 300 200\n"
        "touch 1 cancelled 300.5 -20\n"
        "tap 160 240\n"
        "key down left\n"
        "key up escape\n"
        "snapshot out.json\n"
        "picture out.png\n"
        "await Levels.Level1 3000\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    const auto& cmds = std::get<std::vector<ScriptCommand>>(parsed);
    // Twelve lines go in; the comment and the blank line yield no command, so ten come out.
    ASSERT_EQ(cmds.size(), 10u);
    using T = ScriptCommand::Type;
    EXPECT_EQ(cmds[0].type, T::Wait);
    EXPECT_DOUBLE_EQ(cmds[0].ms, 300);
    EXPECT_EQ(cmds[0].line, 2);
    EXPECT_EQ(cmds[1].frames, 2);
    EXPECT_EQ(cmds[2].phase, TouchPhase::Began);
    EXPECT_EQ(cmds[3].phase, TouchPhase::Cancelled);
    EXPECT_FLOAT_EQ(cmds[3].y, -20);
    EXPECT_EQ(cmds[4].type, T::Tap);
    EXPECT_TRUE(cmds[5].down);
    EXPECT_EQ(cmds[5].text, "left");
    EXPECT_FALSE(cmds[6].down);
    EXPECT_EQ(cmds[7].text, "out.json");
    EXPECT_EQ(cmds[8].type, T::Picture);
    EXPECT_EQ(cmds[9].type, T::Await);
    EXPECT_EQ(cmds[9].text, "Levels.Level1");
    EXPECT_DOUBLE_EQ(cmds[9].ms, 3000);
}

TEST(Script, ReportsTheFirstBadLineWithItsNumber) {
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"jump 3", 1},
        {"wait\n", 1},
        {"wait -5", 1},
        {"wait 1e999", 1},
        {"frames 2.5", 1},
        {"wait 10\ntouch 1 pressed 1 2", 2},
        {"touch one began 1 2", 1},
        {"touch 1 began 1", 1},
        {"tap 1", 1},
        {"key sideways left", 1},
        {"key down", 1},
        {"wait 10\nkey down banana", 2},
        {"key up Left", 1},
        {"snapshot", 1},
        {"wait 10 20", 1},
        {"await menu", 1},
        {"await 5000", 1},
        {"frames 1\n\n# ok\nwait 5x", 4},
        // Past the frames cap's time a wait would never end.
        {"wait 1e300", 1},
        {"wait 1e12", 1},
        {"wait 1.7976931348623157e308", 1},
        {"wait 1666666667", 1},
        {"frames 100000001", 1},
        {"frames 1\nawait Levels.Level1 1e300", 2},
        {"await menu -1", 1},
        {"wait nan", 1},
        {"wait inf", 1},
        {"await menu -inf", 1},
        {"wait 10\n\xEF\xBB\xBFwait 10", 2},  // a byte-order mark only opens a script
    };
    for (const auto& c : cases) {
        auto parsed = parse(c.text);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
        EXPECT_EQ(std::get<ScriptError>(parsed).line, c.line) << c.text;
        EXPECT_FALSE(std::get<ScriptError>(parsed).message.empty());
    }
}

// The limit holds for each command, not for their sum. 100,000,000 frames at 60 a second last
// 1,666,666,666.67 ms, so 1666666666.6 just fits, while the 1666666667 in the table above is just
// over.
TEST(Script, TakesWaitsUpToTheFramesCapsTime) {
    auto parsed = parse("frames 100000000\nwait 1666666666.6\nawait menu 1666666666");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    EXPECT_EQ(std::get<std::vector<ScriptCommand>>(parsed).size(), 3u);
}

TEST(Script, SkipsAByteOrderMarkOpeningTheScript) {
    // In the second text the mark stands before a comment, which must still be recognised by its
    // `#`.
    for (const char* text : {"\xEF\xBB\xBFwait 10\nframes 1", "\xEF\xBB\xBF# notes\nwait 10\nframes 1"}) {
        auto parsed = parse(text);
        // The streamed message is evaluated only when the assertion fails, and then the variant
        // does hold a ScriptError.
        ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed))
            << std::get<ScriptError>(parsed).message;
        const auto& cmds = std::get<std::vector<ScriptCommand>>(parsed);
        ASSERT_EQ(cmds.size(), 2u);
        EXPECT_EQ(cmds[0].type, ScriptCommand::Type::Wait);
    }
}

TEST(Script, TakesTheKeyNamesTheWindowGives) {
    for (const char* name : {"left", "right", "up", "down", "escape", "back", "space", "return", "a", "x", "7"}) {
        auto parsed = parse(std::string("key down ") + name);
        ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed)) << name;
        EXPECT_EQ(std::get<std::vector<ScriptCommand>>(parsed)[0].text, name);
    }
}

}  // namespace
}  // namespace vx::headless
