// Snapshots of the real game as the runner writes them: its own files only,
// and never the advertising app key.
#include "app/game_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "backend/headless/runner.h"
#include "backend/headless/scratch_dir.h"
#include "game/define_scenes.h"
#include "tests/engine/unprivileged_user.h"
#include "tests/support/expected_log.h"

namespace {

namespace fs = std::filesystem;

const std::string kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";

// A file that cannot be opened gives an empty string. Parsing that as JSON throws, so a snapshot
// that was not written fails the test.
std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameSnapshot : public ::testing::Test {
protected:
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a launch reads it.
    void writeDoc(const std::string& name, const std::string& text) { std::ofstream(docs.path() / name) << text; }

    // Launches the game over the documents directory (by default `docs`) and
    // plays `script` with the command's hooks.
    void run(const std::string& script, const fs::path& documents = {}) {
        vx::Engine engine;
        // Must come before Settings::load, which reads through this storage. The scenes in turn
        // are defined before launch() needs them.
        engine.storage.setDocumentsDir(documents.empty() ? docs.path() : documents);
        game::Game game(engine, game::Settings::load(engine.storage, [](const char*) { return std::nullopt; }));
        game::defineScenes(game);
        game.launch();
        std::istringstream in(script);
        vx::headless::RunHooks hooks;
        hooks.view = app::gameView(engine, game);
        std::ostringstream err;
        // std::get throws if the script did not parse, so a mistyped script fails the test instead
        // of running as an empty one.
        const int status = vx::headless::runScript(
            engine, std::get<std::vector<vx::headless::ScriptCommand>>(vx::headless::parseScript(in)), hooks, err);
        EXPECT_EQ(status, 0) << err.str();
    }

    // The same, taking every line the game logs to check them itself; returns them, one a line.
    std::string runTakingTheLog(const std::string& script, const fs::path& documents = {}) {
        std::string text;
        for (const std::string& line : testsupport::linesLoggedBy([&] { run(script, documents); })) text += line + "\n";
        return text;
    }

    // The test framework builds a new fixture for each test, so no test sees the files of another.
    const vx::headless::ScratchDir docs;
};

TEST_F(GameSnapshot, NeverCarriesTheAdvertisingAppKey) {
    const struct {
        const char* name;
        std::string settings;
        // Built from a C string, so the first case expects a JSON string: the settings' text laid
        // out again with the key replaced. Text that does not parse cannot have its key picked
        // out, and is expected as null.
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
        // Searches the whole snapshot and not just the settings entry, so the key may not turn up
        // anywhere else either.
        EXPECT_EQ(text.find(kKey), std::string::npos) << c.name;
        EXPECT_EQ(nlohmann::json::parse(text)["files"]["settings.json"], c.shown) << c.name;
    }
}

TEST_F(GameSnapshot, ListsOnlyTheGamesOwnFilesSoSnapshotsInTheDocumentsDoNotPileUp) {
    writeDoc("notes.txt", "a player's own file");
    std::string script;
    for (int i = 0; i < 40; ++i)
        script += "wait 250\nsnapshot " + (docs.path() / ("snap" + std::to_string(i) + ".json")).string() + "\n";
    run(script);

    // The last of the 40 snapshots, written when the 39 before it already lay in the directory.
    // The comparison is exact, so neither they nor notes.txt may be listed.
    const nlohmann::json files = nlohmann::json::parse(readAll(docs.path() / "snap39.json"))["files"];
    EXPECT_EQ(files, (nlohmann::json{{"UnlockedLevels.json", "0"},
                                     {"firstPlay.json", "22"},
                                     {"numberOfCoins.json", "0"},
                                     {"numberOfLifes.json", "5"}}));
}

int linesNaming(const std::string& text, const std::string& name) {
    int lines = 0;
    std::istringstream in(text);
    // A line counts once even if it holds the name twice.
    for (std::string line; std::getline(in, line);) lines += line.find(name) != std::string::npos;
    return lines;
}

// Documents a snapshot must list without stopping the run: what it cannot
// read is shown as null, a directory the game cannot use as no files, and
// the one stderr line about it is the game's own at launch.
struct HostileDocuments {
    const char* name;
    fs::path (*make)(const fs::path& scratch);  // returns the documents directory
    const char* named;                          // what the one stderr line names
    // The files entry expected in the snapshot. The game's four ordinary saves need not be given
    // here, as the test drops those that are not.
    nlohmann::json files;
    bool asUnprivilegedUser = false;
};

// Found by the test framework through the type's namespace; without it a failing case would be
// printed as raw bytes instead of its name.
void PrintTo(const HostileDocuments& c, std::ostream* os) { *os << c.name; }

class SnapshotBeside : public GameSnapshot, public testing::WithParamInterface<HostileDocuments> {};

TEST_P(SnapshotBeside, ListsWhatItCanAndTheRunGoesOn) {
    const HostileDocuments& c = GetParam();
    const fs::path documents = c.make(docs.path());
    const fs::path out = docs.path() / "out";
    fs::create_directory(out);
    // Set while the test still has its full rights. Another user may pass through the scratch
    // directory but not list it, and may write into out, so the snapshots still succeed after the
    // change of user.
    fs::permissions(docs.path(), fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(out, fs::perms::all);
    std::optional<vxtest::AsUnprivilegedUser> user;
    // The user is changed only for cases that ask for it, as emplace() runs after the flag is
    // tested. The optional keeps the object alive to the end of the test, so the run and the
    // reading of the snapshots both happen under it.
    if (c.asUnprivilegedUser && !user.emplace().ok()) GTEST_SKIP() << "cannot drop privileges";
    const std::string err = runTakingTheLog(
        "frames 2\nsnapshot " + (out / "a.json").string() + "\nframes 2\nsnapshot " + (out / "b.json").string(),
        documents);
    // The run takes two snapshots after the launch, so a complaint repeated by either of them
    // would make the count 2 or more.
    EXPECT_EQ(linesNaming(err, c.named), 1) << err;
    for (const char* snapshot : {"a.json", "b.json"}) {
        nlohmann::json files = nlohmann::json::parse(readAll(out / snapshot))["files"];
        for (const char* plain : {"firstPlay.json", "numberOfCoins.json", "numberOfLifes.json", "UnlockedLevels.json"})
            if (!c.files.contains(plain)) files.erase(plain);  // the game's own saves beside the bad one
        EXPECT_EQ(files, c.files) << snapshot;
    }
}

// Puts the bad save into the scratch directory itself and returns that as the documents directory,
// so the game's other saves work normally beside it.
fs::path withSave(const fs::path& scratch, void (*make)(const fs::path& file)) {
    make(scratch / "Climbdone.json");
    return scratch;
}

INSTANTIATE_TEST_SUITE_P(
    GameSnapshot, SnapshotBeside,
    testing::Values(HostileDocuments{"ASaveThatIsASymlinkLoop",
                                     [](const fs::path& scratch) {
                                         // The link points to itself, so opening it fails although
                                         // the directory entry is there.
                                         return withSave(scratch, [](const fs::path& f) { fs::create_symlink(f, f); });
                                     },
                                     "Climbdone.json",
                                     {{"Climbdone.json", nullptr}}},
                    HostileDocuments{"ASaveLinkedToAnOverLongName",
                                     [](const fs::path& scratch) {
                                         return withSave(scratch, [](const fs::path& f) {
                                             // Creating the link works because its target is not
                                             // looked up. Following it fails, as 300 characters
                                             // are more than the 255 that common file systems
                                             // allow in one name.
                                             fs::create_symlink(std::string(300, 'x'), f);
                                         });
                                     },
                                     "Climbdone.json",
                                     {{"Climbdone.json", nullptr}}},
                    HostileDocuments{"ADirectoryWithA300CharacterName",
                                     [](const fs::path& scratch) { return scratch / std::string(300, 'd'); },
                                     "memory only", nlohmann::json::object()},
                    HostileDocuments{"AFiveThousandCharacterPath",
                                     [](const fs::path& scratch) {
                                         fs::path path = scratch;
                                         // Adds 25 times 199 characters and a separator, 5000 in
                                         // all. Each name is short enough by itself; it is the
                                         // whole path that exceeds the 4096 Linux accepts.
                                         for (int i = 0; i < 25; ++i) path /= std::string(199, 'p');
                                         return path;
                                     },
                                     "memory only", nlohmann::json::object()},
                    HostileDocuments{"ADirectoryItCannotSearch",
                                     [](const fs::path& scratch) {
                                         fs::create_directory(scratch / "locked");
                                         // Permissions do not hold back root, which is why this
                                         // case asks for the unprivileged user.
                                         fs::permissions(scratch / "locked", fs::perms::none);
                                         return scratch / "locked";
                                     },
                                     "memory only", nlohmann::json::object(), true}),
    [](const testing::TestParamInfo<HostileDocuments>& info) { return std::string(info.param.name); });

// Every bad file is named once in a run that reads it from many places: the
// two loaders of the coin flag, the menu and then the climb's dispatcher, the
// loads and saves of a save that is a directory, the settings and the menu
// before every snapshot.
TEST_F(GameSnapshot, NamesEachBadFileOnceHoweverOftenItIsRead) {
    writeDoc("firstPlay.json", "22");
    // The bad files differ in kind: this one is valid JSON of an unexpected type, the next does
    // not parse, and the two after it are valid but padded with 9000 blanks.
    writeDoc("coinCheck.json", "\"yes\"");
    writeDoc("UnlockedLevels.json", "{ damaged");
    writeDoc("Climbdone.json", std::string(9000, ' ') + "1");
    writeDoc("settings.json", std::string("{").append(9000, ' ').append("}"));
    // A directory in the place of a save, so both loading and saving it fail.
    fs::create_directory(docs.path() / "numberOfLifes.json");
    std::string script = "await menu 6000\nkey down right\nawait levelChanger 10000\nkey up right\nframes 120\n";
    for (int i = 0; i < 3; ++i)
        script += "snapshot " + (docs.path() / ("snap" + std::to_string(i) + ".json")).string() + "\n";
    const std::string err = runTakingTheLog(script);

    // Shows that the run got past the menu and into the climb. Had it stopped earlier, the files
    // might be named once merely because the later readers never ran.
    EXPECT_EQ(nlohmann::json::parse(readAll(docs.path() / "snap2.json"))["scene"], "ClimbStart") << err;
    for (const char* file :
         {"coinCheck.json", "UnlockedLevels.json", "Climbdone.json", "settings.json", "numberOfLifes.json"})
        EXPECT_EQ(linesNaming(err, file), 1) << file << ":\n" << err;
}

}  // namespace
