// A mode's floors as one run: the first floor searched from its dispatcher, and the
// run's check, which fails a run that stops short.
#include "tools/solver/mode_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/floors/level_catalog.h"
#include "tests/solver/test_search.h"
#include "tools/solver/floor_session.h"
#include "tools/solver/replay_check.h"
#include "tools/solver/scratch_dir.h"

namespace solver {
namespace {

// The list holds just the first floor, so the run ends after it. An empty `problem` means the run
// as a whole passed, while `search.won` speaks for the floor's search alone.
TEST(ClimbRun, TheFirstFloorFromItsDispatcherIsWonAndItsReplayChecked) {
    const ScratchDir work;
    const SearchOptions options = solvertest::testSearch(2, 40, work);
    const std::vector<game::LevelRecord> first{runFloors(game::LevelMode::Climb).front()};
    const RunReport run = solveRun(first, options);
    EXPECT_EQ(run.problem, "");
    ASSERT_EQ(run.floors.size(), 1u);
    EXPECT_TRUE(run.floors[0].search.won);
    EXPECT_NE(run.script.find("# Floor 1 (ClimbStart): won "), std::string::npos) << run.script;
    EXPECT_NE(run.script.find("tap 160 240"), std::string::npos) << "the card is tapped away";
}

// The idle run sees one dispatcher and one floor. A won run of two floors must show three such
// pairs, since the second win leads on through the dispatcher to Level2. That difference in the
// scene list is what tells a run that stopped short.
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

TEST(ClimbRun, ItsFloorsFollowOneAnotherUpToTheFirstThatIsNotBuilt) {
    const std::vector<game::LevelRecord> floors = runFloors(game::LevelMode::Climb);
    ASSERT_FALSE(floors.empty());
    // A floor's index is also its level number, so the list starts at 0 and has neither gaps nor
    // repeats.
    for (std::size_t i = 0; i < floors.size(); ++i) EXPECT_EQ(floors[i].levelNumber, int(i));
    // A last floor without an unlock number leads nowhere, so there is no next scene to look up.
    if (floors.back().unlockNumber) {
        EXPECT_FALSE(game::levelRecord(nextScene(floors.back())).has_value()) << "the run stops only at a gap";
    }
}

// The climb ends at the Top Floor, which has no gate: the run stays there,
// its saved progress still the one that opened it.
TEST(ClimbRun, ARunEndingAtTheTopFloorStaysThereWithItsProgress) {
    const std::optional<game::LevelRecord> floor49 = game::levelRecord("Levels.Level48");
    const std::optional<game::LevelRecord> top = game::levelRecord("Levels.Level49");
    ASSERT_TRUE(floor49 && top);
    // Two floors give two pairs here, not three, because winning the top floor opens no further
    // scene.
    EXPECT_EQ(scenesOfAWonRun({*floor49, *top}),
              (std::vector<std::string>{"levelChanger", "Levels.Level48", "levelChanger", "Levels.Level49"}));
    // Winning the floor below already saves 49, and winning the top floor leaves that number
    // alone, so saved progress cannot show whether the top floor itself was won.
    EXPECT_EQ(progressAfterWinning(*floor49), 49);
    EXPECT_EQ(progressAfterWinning(*top), 49);
}

// The top floor is searched as a run of its own, without the floors below it. As its win changes
// neither scene nor progress, the test looks for the finale's line in the script.
TEST(ClimbRun, ARunOfTheTopFloorIsWonAtItsFinaleButton) {
    const ScratchDir work;
    const SearchOptions options = solvertest::testSearch(2, 60, work);
    const std::optional<game::LevelRecord> top = game::levelRecord("Levels.Level49");
    ASSERT_TRUE(top);
    const RunReport run = solveRun({*top}, options);
    EXPECT_EQ(run.problem, "");
    ASSERT_EQ(run.floors.size(), 1u);
    EXPECT_TRUE(run.floors[0].search.won);
    EXPECT_NE(run.script.find("# on as the finale plays out"), std::string::npos) << run.script;
}

}  // namespace
}  // namespace solver
