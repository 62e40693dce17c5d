// A fresh engine and game over a temporary documents directory, advanced frame
// by frame as the backend would.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/define_scenes.h"
#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "tests/support/expected_log.h"
#include "tests/support/planned_kills.h"
#include "tests/support/temp_dir.h"

namespace gametest {

using testsupport::TempDir;

// A parameterised test's name from any text: letters and digits kept, the rest '_'.
inline std::string testName(std::string text, std::size_t index) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text + "_" + std::to_string(index);
}

// Names a parameterised case by how it prints (its PrintTo), so ctest and
// --gtest_filter show the case in its own words.
struct NamedAsPrinted {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return testName(::testing::PrintToString(info.param), info.index);
    }
};

// A game as the app makes it: made, then wired with every scene.
inline std::unique_ptr<game::Game> wiredGame(vx::Engine& engine, game::Settings settings) {
    auto made = std::make_unique<game::Game>(engine, std::move(settings));
    game::defineScenes(*made);
    return made;
}

inline int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        engine.storage.setDocumentsDir(documents.path);
        game = wiredGame(engine, game::Settings{});
    }

    // An empty scene in place of `scene`: a road that leads there ends there.
    void standIn(const std::string& scene) {
        engine.scenes.define(scene, [] { return std::make_shared<vx::Scene>(); });
    }

    void expectLogLine(std::string fragment) { log.expectLine(std::move(fragment)); }
    // Stderr from here on goes to the test, which checks every line of it itself.
    void captureStderr() {
        log.checkedByTheTest();
        ::testing::internal::CaptureStderr();
    }

    void writeFile(const std::string& name, const std::string& text) { std::ofstream(documents.path / name) << text; }
    std::string readFile(const std::string& name) {
        std::ifstream in(documents.path / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool fileExists(const std::string& name) { return std::filesystem::exists(documents.path / name); }
    // From here on saves fail, as on a disk that went bad after start-up: the
    // documents directory in use gives way to a plain file.
    void breakDocumentsDir() {
        const std::filesystem::path broken = documents.path / "broken";
        std::filesystem::create_directory(broken);
        engine.storage.setDocumentsDir(broken);
        std::filesystem::remove(broken);
        std::ofstream(broken) << "";
    }

    // A finger down and up at one point, dispatched in the next frame.
    void tap(float x, float y, int finger = 1) {
        engine.input.queueTouch(vx::TouchPhase::Began, finger, x, y);
        engine.input.queueTouch(vx::TouchPhase::Ended, finger, x, y);
        engine.advanceFrames(1);
    }

    // The group the game inserts its scenes' objects into.
    vx::ObjectId content() { return game->groupInserting().content(); }
    // The names of the content group's children, in drawing order.
    std::vector<std::string> drawingOrder() {
        std::vector<std::string> names;
        for (vx::ObjectId id : engine.display.children(content())) names.push_back(engine.display.get(id)->name);
        return names;
    }
    // Every live object of that name among the group's children, in drawing order.
    std::vector<vx::ObjectId> namedIn(vx::ObjectId group, const std::string& name) {
        std::vector<vx::ObjectId> found;
        for (vx::ObjectId id : engine.display.children(group))
            if (engine.display.get(id)->name == name) found.push_back(id);
        return found;
    }

    // The square's vertical speed in units per second; rising is negative.
    float squareVy() { return engine.physics.linearVelocity(state().player).y; }

    vx::DisplayObject& object(vx::ObjectId id) {
        vx::DisplayObject* o = engine.display.get(id);
        if (!o) throw std::runtime_error("no such object");
        return *o;
    }

    testsupport::ExpectedLog& log = testsupport::expectedLog();
    TempDir documents;
    testsupport::PlannedKills kills;  // the saves' deaths a test plans
    vx::Engine engine{kills.disk()};
    std::unique_ptr<game::Game> game;
    game::GameState& state() { return game->state; }
};

}  // namespace gametest
