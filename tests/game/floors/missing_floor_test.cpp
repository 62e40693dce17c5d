// The dispatchers' road for progress that names a floor the game does not
// have: back to the menu as the return-to-menu scene goes, with no world track
// asked for, the dispatcher and every floor unloaded and the menu's music
// alone; and the same gate leads to the dispatcher again afterwards.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/floors/LevelDispatcher.h"
#include "game/floors/LevelNames.h"
#include "game/floors/levelChanger.h"
#include "game/floors/levelChanger2.h"
#include "tests/game/frontend/menuFixture.h"

namespace {

struct GateCase {
    const char* name;
    const char* key;  // the side of the menu's gate
    game::DispatcherForm (*dispatcher)();
    const char* progressFile;
};

void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

class MissingFloor : public gametest::MenuTest, public testing::WithParamInterface<GateCase> {
protected:
    // The first progress of the dispatcher's table whose floor is not built.
    std::optional<game::DispatchEntry> missingEntry() {
        for (const game::DispatchEntry& entry : GetParam().dispatcher().table)
            if (!engine.scenes.isDefined(entry.scene)) return entry;
        return std::nullopt;
    }
    bool anyFloorLoaded() {
        for (const std::string& scene : engine.scenes.loaded())
            if (scene.starts_with("Levels.") || scene.starts_with("LevelDec.") || scene == "ClimbStart") return true;
        return false;
    }
    // Walks the menu's square into the gate and on until the dispatcher sends
    // the game back to the menu; the stderr of that road.
    std::string walkIntoTheGateAndBack() {
        const std::string dispatcher = GetParam().dispatcher().sceneName;
        EXPECT_GT(walkIntoGate(GetParam().key), 0);
        releaseKey(GetParam().key);
        EXPECT_GT(advanceUntil([&] { return engine.scenes.current() == dispatcher; }, 120), 0);
        logFrom = engine.audio.log().size();
        captureStderr();
        EXPECT_GT(advanceUntil([&] { return engine.scenes.current() == "menu"; }, 60 * 5), 0);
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
    const std::optional<game::DispatchEntry> missing = missingEntry();
    if (!missing) GTEST_SKIP() << "every floor of " << GetParam().name << " is built";
    writeFile("firstPlay.json", "22");
    writeFile("Climbdone.json", "1");
    writeFile(GetParam().progressFile, std::to_string(missing->progress));
    showMenu();

    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        const std::string err = walkIntoTheGateAndBack();
        EXPECT_EQ(gametest::lineCount(err), 1) << err;
        EXPECT_NE(err.find(missing->scene), std::string::npos) << err;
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

INSTANTIATE_TEST_SUITE_P(Dispatchers, MissingFloor,
                         testing::Values(GateCase{"climb", "right", game::levelChanger, "UnlockedLevels.json"},
                                         GateCase{"descend", "left", game::levelChanger2, "UnlockedLevelsDec.json"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
