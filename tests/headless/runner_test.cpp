/*
 * Runs short scripts against a bare engine, without the game, and checks what they leave behind.
 * Script text is parsed into commands, and runScript carries them out in order, moving the
 * engine's clock, sending taps and writing snapshots. It returns 0 on success; a command that
 * fails ends the run with 2 and a message that opens with its line number.
 */
#include "backend/headless/runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vx::headless {
namespace {

std::vector<ScriptCommand> script(const std::string& text) {
    std::istringstream in(text);
    return std::get<std::vector<ScriptCommand>>(parseScript(in));
}

TEST(Runner, AdvancesTimeDeliversTapsAndWritesSnapshots) {
    Engine engine;
    const auto docs = std::filesystem::temp_directory_path() / "vx_runner_docs";
    std::filesystem::create_directories(docs);
    engine.storage.setDocumentsDir(docs);
    {
        std::ofstream junk(docs / "junk.json", std::ios::binary);
        junk << "\xfc\xfd not text";  // a damaged file must not break the snapshot
    }
    ObjectId button = engine.display.newRect({}, 100, 100, 40, 40);
    int taps = 0;
    engine.input.onTap(button, [&](const TapEvent&) { return ++taps > 0; });
    const auto path = std::filesystem::temp_directory_path() / "vx_runner_snapshot.json";
    std::ostringstream err;
    RunHooks hooks;
    hooks.view.files = [&] { return nlohmann::json{{"junk.json", *engine.storage.readText("junk.json")}}; };
    int rc = runScript(engine, script("wait 300\ntap 100 100\nframes 1\nsnapshot " + path.string()), hooks, err);
    EXPECT_EQ(rc, 0) << err.str();
    // At 60 frames a second the wait of 300 ms is 18 frames, and the one after the tap makes 19.
    EXPECT_EQ(engine.frame(), 19u);
    EXPECT_EQ(taps, 1);
    std::ifstream in(path);
    nlohmann::json snap = nlohmann::json::parse(in);
    EXPECT_EQ(snap["frame"], 19);
    EXPECT_TRUE(snap["player"].is_null());
    EXPECT_EQ(snap["stage"].size(), 1u);
    EXPECT_TRUE(snap["files"].contains("junk.json"));
    std::filesystem::remove(path);
    std::filesystem::remove_all(docs);
}

TEST(Runner, AnUnwritableSnapshotOrAMissingRendererStopsWithTheLineNumber) {
    Engine engine;
    std::ostringstream err;
    EXPECT_EQ(runScript(engine, script("frames 1\nsnapshot /nonexistent-dir/x.json\nframes 5"), {}, err), 2);
    // rfind from position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(err.str().rfind("line 2: ", 0), 0u) << err.str();
    EXPECT_EQ(engine.frame(), 1u);  // nothing after the failing line ran

    std::ostringstream err2;
    // This engine has been given no renderer, so the picture command has nothing to draw with.
    EXPECT_EQ(runScript(engine, script("picture out.png"), {}, err2), 2);
    EXPECT_EQ(err2.str().rfind("line 1: ", 0), 0u);
}

}  // namespace
}  // namespace vx::headless
