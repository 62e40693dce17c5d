// Every committed replay still wins: each floor's own replay wins that floor
// from its start (progress saved, the next floor entered, no life lost), and
// the climb's run goes from the first floor's dispatcher through every climb
// floor in turn. Every floor in the catalogue has a replay, so a floor nobody
// can win does not get in unnoticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/floors/LevelCatalog.h"
#include "tools/solver/floor_session.h"
#include "tools/solver/replay_check.h"
#include "tools/solver/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kReplays = VX_REPLAYS_DIR;

std::vector<std::string> replayedScenes() {
    std::vector<std::string> scenes;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(kReplays, ec))
        if (entry.path().extension() == ".script") scenes.push_back(entry.path().stem().string());
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class Replay : public testing::TestWithParam<std::string> {};

TEST_P(Replay, WinsItsFloorFromTheStart) {
    const std::optional<game::LevelRecord> record = game::levelRecord(GetParam());
    ASSERT_TRUE(record) << GetParam() << ".script replays a floor the catalogue does not have";
    std::ifstream script(kReplays / (GetParam() + ".script"));
    ASSERT_TRUE(script) << "cannot read " << GetParam() << ".script";
    const solver::ScratchDir documents;
    const solver::ReplayResult result = solver::replayFloor(*record, documents.path(), script);
    EXPECT_TRUE(result.won()) << record->label.text << ": " << result.describe()
                              << "\nA change to the engine or the floor broke this replay; if the floor is still "
                                 "meant to be won, run tools/solver "
                              << GetParam() << " --write tests/replays";
}

INSTANTIATE_TEST_SUITE_P(Floors, Replay, testing::ValuesIn(replayedScenes()), testName);

TEST(ClimbRun, WinsEveryClimbFloorInTurnFromTheDispatcherWithoutADeath) {
    const std::vector<game::LevelRecord> floors = solver::climbFloors();
    ASSERT_FALSE(floors.empty());
    std::ifstream script(kReplays / "climb.run");
    ASSERT_TRUE(script) << "no climb.run: run tools/solver --run --write tests/replays";
    const solver::ScratchDir documents;
    const solver::RunResult run = solver::replayRun(floors.front(), documents.path(), script);
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.scenesShown, solver::scenesOfAWonRun(floors))
        << "if a floor was added or the run broke: tools/solver --run --write tests/replays";
    EXPECT_EQ(run.savedProgress, floors.back().unlockNumber);
    EXPECT_EQ(run.lowestLives, solver::kStartLives);
}

TEST(Replays, EveryFloorInTheCatalogueHasOne) {
    const std::vector<std::string> replayed = replayedScenes();
    for (const game::LevelRecord& record : game::levelRecords())
        EXPECT_TRUE(std::binary_search(replayed.begin(), replayed.end(), record.sceneName))
            << record.label.text << " (" << record.sceneName << ") has no replay: run tools/solver "
            << record.sceneName << " --write tests/replays";
}

}  // namespace
