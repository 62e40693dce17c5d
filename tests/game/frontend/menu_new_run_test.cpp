// The run marker and the values of a run under kills and unusable documents:
// a kill at any save step leaves the old state or the new one, and no state
// the documents can be left in keeps a player from the floors.
#include "game/frontend/menu_new_run.h"

#include <map>

#include "tests/engine/unprivileged_user.h"
#include "tests/game/floors/shown_visit.h"
#include "tests/game/runtime/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// One launch of the game over a documents directory, as the app makes it.
struct Launch {
    explicit Launch(const fs::path& documents) {
        engine.storage.setDocumentsDir(documents);
        game = gametest::wiredGame(engine, game::Settings{});
    }
    // The scene the Climb gate leads to: the menu is shown, then its dispatcher.
    std::string climb() {
        engine.scenes.gotoScene("menu");
        engine.scenes.gotoScene("levelChanger");
        engine.advanceMs(1100);
        return engine.scenes.current();
    }
    game::LevelVisit& visit() { return floortest::shownVisit(engine); }
    const game::GameState& state() const { return game->state; }

    testsupport::PlannedKills kills;
    vx::Engine engine{kills.disk()};
    std::unique_ptr<game::Game> game;
};

class Kill : public gametest::GameTest {
protected:
    // The documents hold exactly these files.
    void lay(const Files& files) {
        for (const fs::directory_entry& entry : fs::directory_iterator(documents.path)) fs::remove_all(entry.path());
        for (const auto& [name, text] : files) writeFile(name, text);
    }
    Files onDisk() {
        Files files;
        for (const fs::directory_entry& entry : fs::directory_iterator(documents.path))
            files[entry.path().filename().string()] = readFile(entry.path().filename().string());
        return files;
    }
    // The next launch goes quietly on with the old run, on its floor with its
    // spent lives raised to 1, or with a new run from "Floor 1".
    enum class Run { Old, New };
    void expectTheNextLaunchToClimbIn(Run run, const std::string& oldFloor = "") {
        captureStderr();
        Launch next(documents.path);
        const std::string floor = next.climb();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(next.state().firstPlay, 22);
        if (run == Run::Old) {
            EXPECT_EQ(floor, oldFloor);
            EXPECT_EQ(next.state().numberOfLifes, 1);
            return;
        }
        EXPECT_EQ(floor, "ClimbStart");
        EXPECT_EQ(next.state().UnlockedLevels, 0);
        EXPECT_EQ(next.state().numberOfLifes, 5);
        EXPECT_EQ(next.state().numberOfCoins, 0);
    }
};

struct Before {
    const char* name;
    Files files;
};

void PrintTo(const Before& c, std::ostream* os) { *os << c.name; }

class KillDuringANewRun : public Kill, public testing::WithParamInterface<Before> {};

TEST_P(KillDuringANewRun, AtEverySaveLeavesNoMarkerWithoutItsRun) {
    int save = 1;
    for (;; ++save) {
        SCOPED_TRACE("killed during save " + std::to_string(save));
        lay(GetParam().files);
        {
            Launch dying(documents.path);
            dying.kills.dieDuringSave(save);
            dying.engine.scenes.gotoScene("menu");
            if (!dying.kills.died()) break;
        }
        Files left = onDisk();
        if (left["firstPlay.json"] == "22") {
            EXPECT_EQ(left["UnlockedLevels.json"], "0");
            EXPECT_EQ(left["numberOfCoins.json"], "0");
            EXPECT_EQ(left["numberOfLifes.json"], "5");
        }
        expectTheNextLaunchToClimbIn(Run::New);
    }
    EXPECT_GT(save, 5) << "a new run saves progress, diamonds, lives twice and the marker";
}

INSTANTIATE_TEST_SUITE_P(Runs, KillDuringANewRun,
                         testing::Values(Before{"FirstLaunch", {}}, Before{"AfterAGameOver",
                                                                           {{"firstPlay.json", "[]"},
                                                                            {"UnlockedLevels.json", "12"},
                                                                            {"numberOfLifes.json", "0"},
                                                                            {"numberOfCoins.json", "3"}}}),
                         [](const testing::TestParamInfo<Before>& info) { return std::string(info.param.name); });

TEST_F(Kill, AtEverySaveOfAGameOverLeavesTheRunOrANewOne) {
    const Files lastLife{{"firstPlay.json", "22"},
                         {"UnlockedLevels.json", "1"},
                         {"numberOfLifes.json", "1"},
                         {"numberOfCoins.json", "3"}};
    int save = 1;
    for (;; ++save) {
        SCOPED_TRACE("killed during save " + std::to_string(save));
        lay(lastLife);
        {
            Launch dying(documents.path);
            ASSERT_EQ(dying.climb(), "Levels.Level1");
            dying.kills.dieDuringSave(save);
            dying.visit().spikeHit();
            // The game over, the way back to the menu and its new run.
            dying.engine.advanceMs(10000);
            if (!dying.kills.died()) break;
        }
        // The death saves the lives, then the game over empties the marker
        // before anything else. Cut before that, it is as a quit right after
        // the death; from then on it counts.
        expectTheNextLaunchToClimbIn(save <= 2 ? Run::Old : Run::New, "Levels.Level1");
    }
    EXPECT_GT(save, 3) << "the death, the marker, the diamond flag and the new run";
}

// A documents directory the game cannot use is named once, at start-up; the
// game then plays from memory, silently, and its gates still lead to a floor.
struct UnusableCase {
    const char* name;
    fs::path (*make)(const fs::path& documents);
};

void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class UnusableDocuments : public gametest::GameTest, public testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableDocuments, AreNamedOnceAtStartUpAndTheGamePlaysFromMemory) {
    fs::permissions(documents.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    const fs::path dir = GetParam().make(documents.path);
    vxtest::AsUnprivilegedUser user;
    if (!user.ok()) GTEST_SKIP() << "cannot drop privileges";
    captureStderr();
    Launch run(dir);
    const std::string startUp = testing::internal::GetCapturedStderr();
    EXPECT_EQ(gametest::lineCount(startUp), 1) << startUp;
    EXPECT_NE(startUp.find("memory only"), std::string::npos) << startUp;

    captureStderr();
    EXPECT_EQ(run.climb(), "ClimbStart");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(run.state().firstPlay, 22);
    EXPECT_EQ(run.state().numberOfLifes, 5);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, UnusableDocuments,
    testing::Values(UnusableCase{"WithoutSearchPermission",
                                 [](const fs::path& documents) {
                                     const fs::path dir = documents / "locked";
                                     fs::create_directory(dir);
                                     fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_write |
                                                              fs::perms::others_read | fs::perms::others_write);
                                     return dir;
                                 }},
                    UnusableCase{"ASymlinkLoop",
                                 [](const fs::path& documents) {
                                     fs::create_directory_symlink(documents / "loop", documents / "loop");
                                     return documents / "loop";
                                 }},
                    UnusableCase{"ANameTooLongForTheSystem",
                                 [](const fs::path& documents) { return documents / std::string(300, 'd'); }}),
    [](const testing::TestParamInfo<UnusableCase>& info) { return std::string(info.param.name); });

}  // namespace
