// The whole road a player takes: launch, splash, menu, the gate of a mode, and
// that mode's run down or up through its last floor, on the real game as the
// headless runner plays it: the Climb gate on a first run, the Descend gate
// once the climb is finished.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "backend/headless/runner.h"
#include "game/define_scenes.h"
#include "game/runtime/game.h"
#include "game/runtime/saved_value.h"
#include "tests/replays/script_file.h"
#include "tools/solver/floor_session.h"
#include "tools/solver/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

struct LaunchCase {
    game::LevelMode mode;
    std::string launchScript;
};
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << solver::modeArgument(c.mode); }

class FromLaunch : public testing::TestWithParam<LaunchCase> {};

TEST_P(FromLaunch, TheMenusGateLeadsIntoARunThatWinsEveryFloorOfItsMode) {
    const fs::path replays = VX_REPLAYS_DIR;
    const game::LevelMode mode = GetParam().mode;
    const bool climb = mode == game::LevelMode::Climb;
    const std::vector<game::LevelRecord> floors = solver::runFloors(mode);
    const game::LevelRecord last = floors.back();
    // A finale floor saves no progress of its own: what opened it stays.
    const bool finale = !last.unlockNumber;
    const std::optional<int> progress =
        finale && floors.size() > 1 ? floors[floors.size() - 2].unlockNumber : last.unlockNumber;
    ASSERT_TRUE(progress);
    const solver::ScratchDir documents;
    vx::Engine engine;
    engine.storage.setDocumentsDir(documents.path());
    if (!climb) {
        // A finished climb, the descent not begun.
        game::saveSavedValue(engine.storage, game::savedFiles::Climbdone, 1);
        game::saveSavedValue(engine.storage, game::savedFiles::UnlockedLevelsDec, 0);
    }
    game::Game game(engine, game::Settings{});
    game::defineScenes(game);
    std::vector<std::string> shown;
    engine.onFrame([&] {
        if (shown.empty() || shown.back() != engine.scenes.current()) shown.push_back(engine.scenes.current());
    });
    game.launch();

    std::ostringstream err;
    ASSERT_EQ(vx::headless::runScript(engine, replaytest::commandsOf(replays / GetParam().launchScript), {}, err), 0)
        << err.str();
    ASSERT_EQ(vx::headless::runScript(engine, replaytest::commandsOf(replays / solver::runFileName(mode)), {}, err), 0)
        << err.str();
    engine.advanceMs(last.gateDelayMs);

    EXPECT_EQ(*engine.storage.readText(climb ? "UnlockedLevels.json" : "UnlockedLevelsDec.json"),
              std::to_string(*progress));
    EXPECT_EQ(*engine.storage.readText("numberOfLifes.json"), "5");
    const auto lastShown = std::find(shown.begin(), shown.end(), last.sceneName);
    ASSERT_NE(lastShown, shown.end()) << last.label.text << " was played";
    EXPECT_EQ(std::find(shown.begin(), lastShown, "menuLoad"), lastShown) << "no quit, no game over";

    if (finale) {
        EXPECT_EQ(engine.scenes.current(), last.sceneName) << "the run ends as the finale plays out";
        return;
    }
    // The dispatcher then opens the next floor; while it is not built, the game
    // goes back to the menu, whose music plays alone.
    const std::string next = solver::nextScene(last);
    if (engine.scenes.isDefined(next)) {
        EXPECT_NE(std::find(lastShown, shown.end(), next), shown.end());
        return;
    }
    engine.advanceMs(3000);
    EXPECT_EQ(engine.scenes.current(), "menu");
    EXPECT_EQ(engine.audio.state(1), vx::ChannelState::Playing);
    for (int channel : {3, 4, 5, 6, 7, 8, 9, 10, 16})
        EXPECT_EQ(engine.audio.state(channel), vx::ChannelState::Free) << "music channel " << channel;
}

INSTANTIATE_TEST_SUITE_P(Modes, FromLaunch,
                         testing::Values(LaunchCase{game::LevelMode::Climb, "from_launch.launch"},
                                         LaunchCase{game::LevelMode::Descend, "from_launch_descend.launch"}),
                         [](const testing::TestParamInfo<LaunchCase>& info) {
                             return std::string(solver::modeArgument(info.param.mode));
                         });

}  // namespace
