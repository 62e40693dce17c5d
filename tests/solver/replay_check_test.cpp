// The replay check fails a script that does not win: one that idles, one that
// dies on the way, one that does not parse.
#include "tools/solver/replay_check.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/solver/tiny_floors.h"
#include "tools/solver/floor_session.h"
#include "tools/solver/scratch_dir.h"

namespace solver {
namespace {

ReplayResult replay(const std::string& text) {
    const ScratchDir documents;
    std::istringstream script(text);
    return replayFloor(solvertest::stepFloor(), documents.path(), script);
}

TEST(ReplayCheck, AnIdleScriptDoesNotWin) {
    const ReplayResult r = replay("frames 300\n");
    EXPECT_FALSE(r.won());
    EXPECT_EQ(r.frames, 300);
    EXPECT_EQ(r.savedProgress, 1);
    EXPECT_EQ(r.expectedProgress, 2);
    EXPECT_EQ(r.scene, "SolverTest.Step");
    EXPECT_NE(r.describe().find("progress saved 1 (a win saves 2)"), std::string::npos) << r.describe();
}

TEST(ReplayCheck, AScriptThatLosesALifeDoesNotWin) {
    const ReplayResult r = replay("key down right\nframes 200\n");
    EXPECT_FALSE(r.won());
    EXPECT_EQ(r.lives, kStartLives - 1);
}

TEST(ReplayCheck, AScriptThatDoesNotParseSaysWhere) {
    const ReplayResult r = replay("frames 10\nhop\n");
    EXPECT_FALSE(r.won());
    EXPECT_NE(r.describe().find("line 2"), std::string::npos) << r.describe();
}

}  // namespace
}  // namespace solver
