// The dispatchers' road for progress that names a floor the game does not
// have, or no floor at all: back to the menu as the return-to-menu scene goes,
// with no world track asked for, the dispatcher and every floor unloaded and
// the menu's music alone; and the same gate leads to the dispatcher again
// afterwards. Every floor of the tables is built, so the missing one is added
// to a copy of the table here.
#include <gtest/gtest.h>

#include <string>

#include "game/floors/levelChanger.h"
#include "game/floors/levelChanger2.h"
#include "game/floors/level_dispatcher.h"
#include "game/floors/level_names.h"
#include "tests/game/frontend/menu_fixture.h"

namespace {

struct GateCase {
    const char* name;
    const char* key;  // the side of the menu's gate
    game::DispatcherForm (*dispatcher)();
    const char* progressFile;
    bool inTheTable;  // the progress names a floor that is not built, or names none
};

void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kMissingScene = "Levels.NotBuilt";

class MissingFloor : public gametest::MenuTest, public testing::WithParamInterface<GateCase> {
protected:
    // The dispatcher as the game defines it, but with its first floor not
    // built, or left out of its table; the progress that leads there.
    int defineTheDispatcherWithAFloorMissing() {
        game::DispatcherForm form = GetParam().dispatcher();
        const int progress = form.table.front().progress;
        if (GetParam().inTheTable)
            form.table.front().scene = kMissingScene;
        else
            form.table.erase(form.table.begin());
        game::defineLevelDispatcher(*game, std::move(form));
        return progress;
    }
    bool anyFloorLoaded() {
        for (const std::string& scene : engine.scenes.loaded())
            if (scene.starts_with("Levels.") || scene.starts_with("LevelDec.") || scene == "ClimbStart") return true;
        return false;
    }
    // Walks the menu's square into the gate and on until the dispatcher sends
    // the game back to a new menu; the stderr of that road.
    std::string walkIntoTheGateAndBack() {
        const std::shared_ptr<vx::Scene> menu = engine.scenes.scene("menu");
        EXPECT_GT(walkIntoGate(GetParam().key), 0);
        releaseKey(GetParam().key);
        logFrom = engine.audio.log().size();
        captureStderr();
        EXPECT_GT(advanceUntil([&] { return engine.scenes.current() == "menu" && engine.scenes.scene("menu") != menu; },
                               60 * 5),
                  0);
        return testing::internal::GetCapturedStderr();
    }
    bool musicAskedForSince(std::size_t from, const std::string& except) {
        for (std::size_t i = from; i < engine.audio.log().size(); ++i) {
            const vx::AudioRequest& r = engine.audio.log()[i];
            if (r.op == "play" && r.file.ends_with(".mp3") && r.file != except) return true;
        }
        return false;
    }

    std::size_t logFrom = 0;
};

TEST_P(MissingFloor, LeadsBackToTheMenuWithItsMusicAloneAndTheGateWorksAgain) {
    const int progress = defineTheDispatcherWithAFloorMissing();
    writeFile("firstPlay.json", "22");
    writeFile("Climbdone.json", "1");
    writeFile(GetParam().progressFile, std::to_string(progress));
    showMenu();

    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        const std::string err = walkIntoTheGateAndBack();
        EXPECT_EQ(gametest::lineCount(err), 1) << err;
        EXPECT_NE(err.find(GetParam().inTheTable ? kMissingScene : "names no floor"), std::string::npos) << err;
        EXPECT_FALSE(engine.scenes.isLoaded(GetParam().dispatcher().sceneName));
        EXPECT_FALSE(engine.scenes.isLoaded("menuLoad"));
        EXPECT_FALSE(anyFloorLoaded());
        EXPECT_FALSE(musicAskedForSince(logFrom, "MenuSong.mp3")) << "no world track is asked for";
        engine.advanceMs(100);
        EXPECT_EQ(engine.audio.state(1), vx::ChannelState::Playing) << "the menu's music";
        for (int channel : {3, 4, 5, 6, 7, 8, 9, 10, 16})
            EXPECT_EQ(engine.audio.state(channel), vx::ChannelState::Free) << "music channel " << channel;
        EXPECT_FALSE(exists("whiteCover"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dispatchers, MissingFloor,
    testing::Values(GateCase{"climbFloorNotBuilt", "right", game::levelChanger, "UnlockedLevels.json", true},
                    GateCase{"climbNoFloor", "right", game::levelChanger, "UnlockedLevels.json", false},
                    GateCase{"descendFloorNotBuilt", "left", game::levelChanger2, "UnlockedLevelsDec.json", true},
                    GateCase{"descendNoFloor", "left", game::levelChanger2, "UnlockedLevelsDec.json", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
