// Every committed replay still wins: each floor's own replay wins that floor
// from its start (progress saved, the next floor entered, no life lost), and
// each mode's run (climb.run, descend.run) goes from its first floor's
// dispatcher through every floor of that mode in turn. Every floor in the catalogue has a replay, so a floor nobody
// can win does not get in unnoticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/floors/level_catalog.h"
#include "tests/replays/solver_command.h"
#include "tools/solver/floor_session.h"
#include "tools/solver/replay_check.h"
#include "tools/solver/scratch_dir.h"

namespace game {
// Sits in the enum's own namespace because GoogleTest finds PrintTo by argument-dependent lookup;
// in the anonymous namespace below it would be missed.
void PrintTo(LevelMode mode, std::ostream* os) { *os << solver::modeArgument(mode); }
}  // namespace game

namespace {

namespace fs = std::filesystem;

const fs::path kReplays = VX_REPLAYS_DIR;

// The stem drops only the last extension, so "Levels.Level49.script" gives the scene name
// "Levels.Level49". The modes' .run files are passed over.
std::vector<std::string> replayedScenes() {
    std::vector<std::string> scenes;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception, and the catalogue test at the end then fails for each floor.
    for (const fs::directory_entry& entry : fs::directory_iterator(kReplays, ec))
        if (entry.path().extension() == ".script") scenes.push_back(entry.path().stem().string());
    // Directory order is unspecified. Sorting keeps the test order stable, and the binary search
    // in the last test depends on it.
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    // GoogleTest takes only letters, digits and underscores in a parameter's name, so
    // "Levels.Level49" becomes "Levels_Level49". Names must stay unique after this: scenes that
    // differ only in punctuation would clash.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// The parameter is a scene name, used both as the catalogue key and as the replay's file name.
class Replay : public testing::TestWithParam<std::string> {};

TEST_P(Replay, WinsItsFloorFromTheStart) {
    const std::optional<game::LevelRecord> record = game::levelRecord(GetParam());
    // Catches a replay left behind when its floor is renamed or removed; the last test checks the
    // other direction.
    ASSERT_TRUE(record) << GetParam() << ".script replays a floor the catalogue does not have";
    std::ifstream script(kReplays / (GetParam() + ".script"));
    ASSERT_TRUE(script) << "cannot read " << GetParam() << ".script";
    const solver::ScratchDir documents;
    const solver::ReplayResult result = solver::replayFloor(*record, documents.path(), script);
    EXPECT_TRUE(result.won()) << record->label.text << ": " << result.describe()
                              << "\nA change to the engine or the floor broke this replay; if the floor is still "
                                 "meant to be won, run "
                              << replaytest::solverCommand(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Floors, Replay, testing::ValuesIn(replayedScenes()), testName);

class Run : public testing::TestWithParam<game::LevelMode> {};

TEST_P(Run, WinsEveryFloorOfItsModeInTurnFromTheDispatcherWithoutADeath) {
    const std::vector<game::LevelRecord> floors = solver::runFloors(GetParam());
    // Leaves before front() and back() below, which need at least one floor.
    if (floors.empty()) GTEST_SKIP() << "the catalogue has no floor of this mode yet";
    const std::string file = solver::runFileName(GetParam());
    const std::string solve = replaytest::solverCommand(std::string("--run ") + solver::modeArgument(GetParam()));
    std::ifstream script(kReplays / file);
    ASSERT_TRUE(script) << "no " << file << ": run " << solve;
    const solver::ScratchDir documents;
    const solver::RunResult run = solver::replayRun(floors.front(), documents.path(), script);
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.scenesShown, solver::scenesOfAWonRun(floors)) << "if a floor was added or the run broke: " << solve;
    EXPECT_EQ(run.savedProgress, solver::progressAfterWinning(floors.back()));
    // A floor without an unlock number is a finale, so the last floor alone decides whether one is
    // expected.
    EXPECT_EQ(run.finale, !floors.back().unlockNumber) << "a run that ends at a finale level runs its finale";
    EXPECT_EQ(run.lowestLives, solver::kStartLives);
}

INSTANTIATE_TEST_SUITE_P(Modes, Run, testing::Values(game::LevelMode::Climb, game::LevelMode::Descend),
                         [](const testing::TestParamInfo<game::LevelMode>& info) {
                             return std::string(solver::modeArgument(info.param));
                         });

TEST(Replays, EveryFloorInTheCatalogueHasOne) {
    const std::vector<std::string> replayed = replayedScenes();
    // Goes through the whole catalogue without stopping, so one run names every floor that lacks a
    // replay.
    for (const game::LevelRecord& record : game::levelRecords())
        EXPECT_TRUE(std::binary_search(replayed.begin(), replayed.end(), record.sceneName))
            << record.label.text << " (" << record.sceneName << ") has no replay: run "
            << replaytest::solverCommand(record.sceneName);
}

}  // namespace
