/*
 * Checks where log lines go and how they are prefixed. While a LogCapture lives it receives the
 * lines in place of the streams, and captures nest, so the innermost one gets them until it is
 * destroyed. The last two tests cover VX_ASSERT in its two builds, and kAssertsStop decides which
 * of them is skipped.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx {
namespace {

TEST(Log, ACaptureTakesEveryLinePrefixedWithItsCategoryAndGivesTheChannelBackAfter) {
    std::vector<LogLine> outer, inner;
    {
        LogCapture first([&](const LogLine& line) { outer.push_back(line); });
        log("storage", "cannot read a");
        {
            LogCapture second([&](const LogLine& line) { inner.push_back(line); });
            logf("timers", "%d iterations makes no sense\n", -3);  // one trailing newline is the line's end
            // A temporary that dies at the end of the statement, by which time the pieces have
            // been joined into one line.
            LogStream("audio") << "volume " << 1.5 << " outside 0..1";
            log(unprefixed("savedValue"), "lifes.json: holds \"x\"");
        }
        log("scenes", "after");
    }
    ASSERT_EQ(outer.size(), 2u);
    EXPECT_EQ(outer[0].category, "storage");
    EXPECT_EQ(outer[1].text, "scenes: after");
    ASSERT_EQ(inner.size(), 3u);
    EXPECT_EQ(inner[0].text, "timers: -3 iterations makes no sense");
    EXPECT_EQ(inner[1].category, "audio");
    EXPECT_EQ(inner[1].text, "audio: volume 1.5 outside 0..1");
    EXPECT_EQ(inner[2].category, "savedValue");
    EXPECT_EQ(inner[2].text, "lifes.json: holds \"x\"") << "a message that names its own subject keeps it first";

    // A capture without a function uncovers the streams, so the lines below can be read from them.
    const LogCapture none(nullptr);  // what the tests' own capture would take goes to the streams
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // Ordinary categories go to stderr with their prefix; the console category goes to stdout as
    // bare text.
    log("storage", "to stderr");
    log(kConsole, "to the console");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to the console\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "storage: to stderr\n");
}

TEST(LogDeathTest, AProgrammingErrorStopsACheckedBuild) {
    if (!kAssertsStop) GTEST_SKIP() << "a player's build logs a programming error and goes on";
    EXPECT_DEATH(VX_ASSERT(1 + 1 == 3, "arithmetic"), "programming error: arithmetic");
}

TEST(Log, APlayersBuildLogsAProgrammingErrorOncePerPlaceAndGoesOn) {
    if (kAssertsStop) GTEST_SKIP() << "a checked build stops at a programming error";
    std::vector<LogLine> lines;
    const LogCapture capture([&](const LogLine& line) { lines.push_back(line); });
    // The condition fails on all three passes, but from one place in the code, so one line is
    // expected.
    for (int i = 0; i < 3; ++i) VX_ASSERT(i < 0, "negative wanted");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].category, "assert");
    // Searched for rather than compared whole, so the text may hold more around the message.
    EXPECT_NE(lines[0].text.find("programming error: negative wanted"), std::string::npos) << lines[0].text;
}

}  // namespace
}  // namespace vx
