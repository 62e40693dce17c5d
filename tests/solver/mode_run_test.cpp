// A mode's floors as one run: the first floor searched from its dispatcher, and the
// run's check, which fails a run that stops short.
#include "tools/solver/mode_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tools/solver/floor_session.h"
#include "tools/solver/replay_check.h"
#include "tools/solver/scratch_dir.h"

namespace solver {
namespace {

TEST(ClimbRun, TheFirstFloorFromItsDispatcherIsWonAndItsReplayChecked) {
    const ScratchDir work;
    SearchOptions options;
    options.threads = 2;
    options.maxRounds = 40;
    options.timeLimitSeconds = 1e9;
    options.workDir = work.path();
    const std::vector<game::LevelRecord> first{runFloors(game::LevelMode::Climb).front()};
    const RunReport run = solveRun(first, options);
    EXPECT_EQ(run.problem, "");
    ASSERT_EQ(run.floors.size(), 1u);
    EXPECT_TRUE(run.floors[0].search.won);
    EXPECT_NE(run.script.find("# Floor 1 (ClimbStart): won "), std::string::npos) << run.script;
    EXPECT_NE(run.script.find("tap 160 240"), std::string::npos) << "the card is tapped away";
}

TEST(ClimbRun, ARunThatStopsShortShowsFewerScenes) {
    const ScratchDir documents;
    const std::vector<game::LevelRecord> floors = runFloors(game::LevelMode::Climb);
    std::istringstream idle("frames 600\n");
    const RunResult run = replayRun(floors.front(), documents.path(), idle);
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.scenesShown, (std::vector<std::string>{"levelChanger", "ClimbStart"}));
    EXPECT_EQ(run.savedProgress, 0);
    EXPECT_EQ(run.lowestLives, kStartLives);
    EXPECT_EQ(run.frames, 600);
    EXPECT_EQ(scenesOfAWonRun({floors[0], floors[1]}),
              (std::vector<std::string>{"levelChanger", "ClimbStart", "levelChanger", "Levels.Level1", "levelChanger",
                                        "Levels.Level2"}));
}

}  // namespace
}  // namespace solver
