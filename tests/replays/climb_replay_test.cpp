// Replays of recorded play through the runner's script: the same inputs win
// the same floors every time, because the engine is deterministic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "backend/headless/runner.h"
#include "tests/game/floorFixture.h"

namespace {

// Problems are thrown rather than returned, so a missing variable, file or bad line ends the test
// before any input is played.
std::vector<vx::headless::ScriptCommand> loadReplay(const std::string& name) {
    const char* root = std::getenv("VX_SOURCE_DIR");
    if (!root) throw std::runtime_error("VX_SOURCE_DIR is not set; run the replays through ctest");
    std::ifstream in(std::string(root) + "/tests/replays/" + name);
    if (!in) throw std::runtime_error("no replay " + name);
    vx::headless::ParsedScript parsed = vx::headless::parseScript(in);
    if (auto* error = std::get_if<vx::headless::ScriptError>(&parsed))
        throw std::runtime_error(name + " line " + std::to_string(error->line) + ": " + error->message);
    return std::get<std::vector<vx::headless::ScriptCommand>>(parsed);
}

class Replay : public floortest::FloorTest {
protected:
    // Every scene shown, in order, once per visit.
    std::vector<std::string> scenesShown;
    // Compares the current scene with the last one noted once per frame callback, so a scene that
    // stays up for many frames adds one entry, and so does a return to it after another scene.
    void recordScenes() {
        engine.onFrame([this] {
            const std::string& now = engine.scenes.current();
            if (scenesShown.empty() || scenesShown.back() != now) scenesShown.push_back(now);
        });
    }
};

TEST_F(Replay, FromTheClimbDispatcherAtProgressZeroWinsFloorsOneToFiveInSequence) {
    setSaved(game::savedFiles::UnlockedLevels, state().UnlockedLevels, 0);
    setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    // Recording starts before the first scene is opened, so the opening dispatcher is the first
    // entry in the list.
    recordScenes();
    engine.scenes.gotoScene("levelChanger");

    std::ostringstream err;
    // The error stream is printed only if the script returns non-zero; the checks below would mean
    // little after a script that stopped early.
    ASSERT_EQ(vx::headless::runScript(engine, loadReplay("climb_floors_1_to_5.txt"), {}, err), 0) << err.str();

    // Five floors with the dispatcher before, between and after them make eleven entries. The
    // first floor is ClimbStart, so the fifth is Levels.Level4 although the saved progress reads
    // 5.
    EXPECT_EQ(scenesShown,
              (std::vector<std::string>{"levelChanger", "ClimbStart", "levelChanger", "Levels.Level1", "levelChanger",
                                        "Levels.Level2", "levelChanger", "Levels.Level3", "levelChanger",
                                        "Levels.Level4", "levelChanger"}));
    EXPECT_EQ(readFile("UnlockedLevels.json"), "5");
    EXPECT_EQ(state().numberOfLifes, 5) << "no death on the way";
    EXPECT_EQ(engine.scenes.current(), "levelChanger");
}

}  // namespace
