// The whole game as a player meets it, in one run from launch: every floor of
// the game shown in turn with its label, progress and music, lives that follow
// the diamonds taken, each finale's texts in view at the end of its mode, and
// not one line in the log on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/replays/solver_command.h"
#include "tools/solver/game_run.h"
#include "tools/solver/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(WholeGame, GameRunGoesFromLaunchThroughEveryFloorToEachFinale) {
    const fs::path file = fs::path(VX_REPLAYS_DIR) / solver::kGameRunFile;
    std::ifstream script(file);
    ASSERT_TRUE(script) << file;
    const solver::ScratchDir documents;
    const solver::GameRunReport report = solver::playGameRun(documents.path(), script);

    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.problems, std::vector<std::string>{}) << report.describe();
    std::vector<std::string> labels;
    for (const game::LevelRecord& floor : solver::gameFloors()) labels.push_back(floor.label.text);
    EXPECT_EQ(report.floorsShown, labels)
        << "a floor added or changed: after its replays, " << replaytest::solverCommand("--game");
    EXPECT_EQ(report.finalesShown, solver::gameFinales());
}

}  // namespace
