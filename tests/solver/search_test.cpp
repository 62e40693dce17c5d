// The search on made-up floors: it wins what can be won, with a plan that
// replays as a win, gives the same answer for a seed on any number of threads,
// and says how close it came where there is no way.
#include "tools/solver/explorer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/solver/test_search.h"
#include "tests/solver/tiny_floors.h"
#include "tools/solver/replay_check.h"
#include "tools/solver/replay_script.h"
#include "tools/solver/scratch_dir.h"

namespace solver {
namespace {

// Searches one floor from its own start. `rounds` bounds the work, as the test options set a time
// limit far too long to matter, so the outcome does not hang on the machine's speed.
SearchReport search(const game::LevelRecord& record, int threads, int rounds, const ScratchDir& work) {
    return searchFloor(floorStart(record), solvertest::testSearch(threads, rounds, work));
}

TEST(Search, WinsAReachableGateWithAPlanThatReplaysAsAWin) {
    const ScratchDir work;
    const game::LevelRecord floor = solvertest::stepFloor();
    const SearchReport report = search(floor, 2, 20, work);
    ASSERT_TRUE(report.won) << report.failure;
    // This floor needs no opening, so the segments alone account for every frame up to the win.
    EXPECT_EQ(frameCount(report.plan.segments), report.framesToWin);
    EXPECT_GT(report.attempts, 0);

    // The plan is played once to learn how many frames follow the win, and the script needs that
    // tail to run on into the next scene. The optional is checked before `*tail` is read.
    const std::optional<int> tail = framesAfterWin(floorStart(floor), work.path() / "replay", report.plan);
    ASSERT_TRUE(tail);
    std::istringstream script(replayScript(floor, report.plan, report.framesToWin, *tail));
    const ReplayResult replay = replayFloor(floor, work.path() / "replay", script);
    EXPECT_TRUE(replay.won()) << replay.describe();
    EXPECT_EQ(replay.scene, "Levels.Level2");
}

// The wall at x 140 stands between the start at x 160 and the gate at x 100, while the button lies
// the other way at x 190. The search has to move away from the gate before it can reach it.
TEST(Search, PressesTheButtonThatOpensAShutGateFirstAndReplaysTheWholeWay) {
    const ScratchDir work;
    const game::LevelRecord floor = solvertest::shutterFloor();
    const SearchReport report = search(floor, 2, 40, work);
    ASSERT_TRUE(report.won) << report.failure;
    EXPECT_GT(frameCount(report.plan.opening), 0) << "the press is part of the opening";
    // `framesToWin` counts from the floor's start, so the frames of the opening and of the
    // segments after it must add up to it.
    EXPECT_EQ(frameCount(report.plan.opening) + frameCount(report.plan.segments), report.framesToWin);

    const std::optional<int> tail = framesAfterWin(floorStart(floor), work.path() / "replay", report.plan);
    ASSERT_TRUE(tail);
    std::istringstream script(replayScript(floor, report.plan, report.framesToWin, *tail));
    const ReplayResult replay = replayFloor(floor, work.path() / "replay", script);
    EXPECT_TRUE(replay.won()) << replay.describe();
}

// This floor has no gate, so the replay must report the finale itself and stay in the floor's own
// scene, where a gate would have led to another.
TEST(Search, WinsAFinaleLevelByItsFinaleWithAPlanThatReplaysAsAWin) {
    const ScratchDir work;
    const game::LevelRecord floor = solvertest::finaleFloor();
    const SearchReport report = search(floor, 2, 40, work);
    ASSERT_TRUE(report.won) << report.failure;
    const std::optional<int> tail = framesAfterWin(floorStart(floor), work.path() / "replay", report.plan);
    ASSERT_TRUE(tail);
    std::istringstream script(replayScript(floor, report.plan, report.framesToWin, *tail));
    const ReplayResult replay = replayFloor(floor, work.path() / "replay", script);
    EXPECT_TRUE(replay.won()) << replay.describe();
    EXPECT_TRUE(replay.finale);
    EXPECT_EQ(replay.scene, floor.sceneName) << "a finale changes no scene";
}

TEST(Search, ASeedGivesOnePlanWhateverTheThreads) {
    const ScratchDir work;
    const SearchReport one = search(solvertest::stepFloor(), 1, 20, work);
    const SearchReport three = search(solvertest::stepFloor(), 3, 20, work);
    ASSERT_TRUE(one.won);
    ASSERT_TRUE(three.won);
    EXPECT_EQ(one.framesToWin, three.framesToWin);
    // Equal sizes are asserted first, because the loop indexes both plans by the length of one.
    ASSERT_EQ(one.plan.segments.size(), three.plan.segments.size());
    for (std::size_t i = 0; i < one.plan.segments.size(); ++i) {
        EXPECT_EQ(one.plan.segments[i].hold, three.plan.segments[i].hold);
        EXPECT_EQ(one.plan.segments[i].frames, three.plan.segments[i].frames);
    }
}

// Finding no way is a result and not an error, so `failure` stays empty.
TEST(Search, ReportsHowCloseItCameWhereTheGateIsShut) {
    const ScratchDir work;
    const SearchReport report = search(solvertest::sealedFloor(), 2, 3, work);
    EXPECT_FALSE(report.won);
    EXPECT_TRUE(report.failure.empty());
    // All three rounds run to their end, at 64 attempts each: 192.
    EXPECT_EQ(report.attempts, 3 * 64);
    EXPECT_GT(report.statesFound, 10u);
    // Y grows downwards, so a highest point below 445 means a rise of more than 35 from the start
    // at 480.
    EXPECT_LT(report.highestY, 445);    // it bounced
    EXPECT_GT(report.nearestGap, 100);  // but never got near the box
}

}  // namespace
}  // namespace solver
