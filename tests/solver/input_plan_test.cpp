// Plans: what is held when, and the script lines that replay it.
#include "tools/solver/input_plan.h"

#include <gtest/gtest.h>

#include <sstream>

namespace solver {
namespace {

using vx::headless::ScriptCommand;

std::string lines(const std::vector<ScriptCommand>& commands) {
    std::string out;
    for (const ScriptCommand& c : commands) out += scriptLine(c) + "\n";
    return out;
}

// Each case gives the hold before, the hold after and the exact key lines expected. An unchanged
// hold must give no line at all, so a key kept down is not pressed again.
TEST(InputPlan, KeyChangesLiftTheOldKeyBeforePressingTheNew) {
    const struct {
        Hold from, to;
        const char* keys;
    } cases[] = {
        {Hold::None, Hold::None, ""},
        {Hold::None, Hold::Left, "key down left\n"},
        {Hold::Right, Hold::None, "key up right\n"},
        {Hold::Left, Hold::Right, "key up left\nkey down right\n"},
        {Hold::Right, Hold::Right, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(lines(keyChange(c.from, c.to)), c.keys);
}

// The two left holds merge into 5 + 3 = 8 frames and the zero-frame hold adds no segment, which
// leaves segments of 8 and 4 frames, 12 in all.
TEST(InputPlan, AppendMergesTheSameHoldAndTruncationCutsInsideASegment) {
    Segments s;
    append(s, {Hold::Left, 5});
    append(s, {Hold::Left, 3});
    append(s, {Hold::None, 0});
    append(s, {Hold::Right, 4});
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].frames, 8);
    EXPECT_EQ(frameCount(s), 12);
    // Ten frames keep the first segment's 8 whole and 10 - 8 = 2 of the second. A limit of 0
    // leaves no segments, and one past the end leaves the plan as it was.
    const Segments cut = truncated(s, 10);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1].hold, Hold::Right);
    EXPECT_EQ(cut[1].frames, 2);
    EXPECT_TRUE(truncated(s, 0).empty());
    EXPECT_EQ(frameCount(truncated(s, 99)), 12);
}

TEST(InputPlan, CommandsReadBackAsTheSameScript) {
    ScriptCommand tap{};
    tap.type = ScriptCommand::Type::Tap;
    tap.x = 160;
    tap.y = 240;
    const InputPlan plan{{tap}, {{Hold::Right, 7}, {Hold::None, 2}, {Hold::Left, 30}}};
    // The 90 becomes the closing wait, written after the last key is lifted so that nothing is
    // held during it.
    const std::string text = lines(planCommands(plan, 90));
    EXPECT_EQ(text,
              "tap 160 240\nkey down right\nframes 7\nkey up right\nframes 2\nkey down left\nframes 30\n"
              "key up left\nframes 90\n");
    std::istringstream in(text);
    const auto parsed = vx::headless::parseScript(in);
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    EXPECT_EQ(lines(std::get<std::vector<ScriptCommand>>(parsed)), text);
}

}  // namespace
}  // namespace solver
