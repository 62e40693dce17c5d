// Snapshots of the real game as the runner writes them: its own files only,
// and never the advertising app key.
#include "app/game_view.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "backend/headless/runner.h"
#include "backend/headless/scratch_dir.h"
#include "tests/support/expected_log.h"

namespace {

namespace fs = std::filesystem;

const std::string kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameSnapshot : public ::testing::Test {
protected:
    void writeDoc(const std::string& name, const std::string& text) { std::ofstream(docs.path() / name) << text; }

    // Launches the game over the documents directory and plays `script` with the command's hooks.
    void run(const std::string& script) {
        vx::Engine engine;
        engine.storage.setDocumentsDir(docs.path());
        game::Game game(engine, game::Settings::load(engine.storage, [](const char*) { return std::nullopt; }));
        game.launch();
        std::istringstream in(script);
        vx::headless::RunHooks hooks;
        hooks.view = app::gameView(engine, game);
        std::ostringstream err;
        const int status = vx::headless::runScript(
            engine, std::get<std::vector<vx::headless::ScriptCommand>>(vx::headless::parseScript(in)), hooks, err);
        ASSERT_EQ(status, 0) << err.str();
    }

    const vx::headless::ScratchDir docs;
};

TEST_F(GameSnapshot, NeverCarriesTheAdvertisingAppKey) {
    const struct {
        const char* name;
        std::string settings;
        nlohmann::json shown;
    } cases[] = {
        {"a settings object", R"({"adAppKey": ")" + kKey + R"(", "privacyUrl": "https://a.example/p"})",
         "{\n \"adAppKey\": \"(hidden)\",\n \"privacyUrl\": \"https://a.example/p\"\n}"},
        {"a settings file that is not JSON", R"({"adAppKey": ")" + kKey + "\",", nullptr},
    };
    testsupport::expectLogLine("settings.json\": not valid JSON");
    for (const auto& c : cases) {
        writeDoc("settings.json", c.settings);
        const fs::path out = docs.path() / "snapshot.json";
        run("frames 2\nsnapshot " + out.string());
        const std::string text = readAll(out);
        EXPECT_EQ(text.find(kKey), std::string::npos) << c.name;
        EXPECT_EQ(nlohmann::json::parse(text)["files"]["settings.json"], c.shown) << c.name;
    }
}

TEST_F(GameSnapshot, ListsOnlyTheGamesOwnFilesSoSnapshotsInTheDocumentsDoNotPileUp) {
    writeDoc("notes.txt", "a player's own file");
    std::string script;
    for (int i = 0; i < 40; ++i) script += "wait 250\nsnapshot " + (docs.path() / ("snap" + std::to_string(i) + ".json")).string() + "\n";
    run(script);

    const nlohmann::json files = nlohmann::json::parse(readAll(docs.path() / "snap39.json"))["files"];
    EXPECT_EQ(files, (nlohmann::json{{"UnlockedLevels.json", "0"}, {"firstPlay.json", "22"},
                                     {"numberOfCoins.json", "0"}, {"numberOfLifes.json", "5"}}));
}

}  // namespace
