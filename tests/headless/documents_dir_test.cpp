#include "app/documents_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "tests/support/expected_log.h"
#include "tests/support/temp_dir.h"

namespace app {
namespace {

TEST(DocumentsDir, TheRunnerWithoutDocsSavesIntoATemporaryDirectoryItNamesAndRemoves) {
    Options headless;
    headless.headless = true;
    std::filesystem::path used;
    const std::vector<std::string> said = testsupport::linesLoggedBy([&] {
        // Local to the lambda, so it is destroyed before the checks below look for the directory.
        const DocumentsDir documents(headless);
        used = documents.path();
        EXPECT_TRUE(std::filesystem::is_directory(used));
        EXPECT_TRUE(std::filesystem::is_empty(used));
        EXPECT_NE(used, std::filesystem::path(defaultDocumentsDir()));
        // Leaves a file behind, so the removal has to cope with a directory that is not empty.
        std::ofstream(used / "UnlockedLevels.json") << "3";
    });
    EXPECT_FALSE(std::filesystem::exists(used)) << "removed at exit";
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(used.string()), std::string::npos) << said[0];
}

TEST(DocumentsDir, DocsWinsAndTheWindowSavesInThePlayersFolder) {
    const struct {
        bool headless;
        std::string docs, expected;
    } cases[] = {
        {true, "given", "given"},
        {false, "given", "given"},
        {false, "", defaultDocumentsDir()},
    };
    for (const auto& c : cases) {
        Options options;
        options.headless = c.headless;
        options.docs = c.docs;
        EXPECT_EQ(testsupport::linesLoggedBy(
                      [&] { EXPECT_EQ(DocumentsDir(options).path(), std::filesystem::path(c.expected)); }),
                  std::vector<std::string>{});
    }
}

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each entry of the folder with its text and its time of change.
std::map<std::string, std::pair<std::string, fs::file_time_type>> entriesOf(const fs::path& dir) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        entries[entry.path().filename().string()] = {readAll(entry.path()), entry.last_write_time()};
    return entries;
}

// How to run a command as a player, whom permission bits stop: as it is,
// unless the tests run as root, who passes them; then as nobody, if this
// system has a way. Empty when it has none.
std::optional<std::string> asAPlayer() {
    if (::geteuid() != 0) return "";
    if (std::system("command -v setpriv > /dev/null 2>&1") == 0)
        return "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    if (std::system("command -v runuser > /dev/null 2>&1") == 0) return "runuser -u nobody -- ";
    return std::nullopt;
}

// The runner over a folder the player can read but not write: the progress in
// it is played from, the game's saves stay in memory, where the snapshots see
// them, and the folder is left exactly as it was.
TEST(DocumentsDir, TheRunnerPlaysFromAFolderItCanOnlyReadAndLeavesItUntouched) {
    const std::optional<std::string> player = asAPlayer();
    if (!player) GTEST_SKIP() << "running as root, with neither setpriv nor runuser to run the game as a player";
    // A checkout in a folder closed to others (root's home) has a game that nobody can start.
    if (std::system((*player + "test -x '" VX_GAME_COMMAND "'").c_str()) != 0)
        GTEST_SKIP() << VX_GAME_COMMAND " cannot be started as a player: a folder above it is closed to others";
    const testsupport::TempDir scratch;
    const fs::path docs = scratch.path / "docs", out = scratch.path / "out", script = scratch.path / "run.script";
    fs::create_directory(docs);
    fs::create_directory(out);
    for (const auto& [name, text] : std::map<std::string, std::string>{{"firstPlay.json", "22"},
                                                                       {"UnlockedLevels.json", "7"},
                                                                       {"numberOfLifes.json", "3"},
                                                                       {"numberOfCoins.json", "2"}})
        std::ofstream(docs / name) << text;
    std::ofstream(script) << "await menu 6000\nwait 500\nsnapshot " << (out / "menu.json").string()
                          << "\ntap 35 15\nframes 1\nsnapshot " << (out / "muted.json").string() << "\n";
    const auto before = entriesOf(docs);
    fs::permissions(scratch.path, fs::perms(0755));
    fs::permissions(docs, fs::perms(0555));
    fs::permissions(out, fs::perms::all);

    const std::string command = *player + "'" VX_GAME_COMMAND "' --headless --script '" + script.string() +
                                "' --docs '" + docs.string() + "' > /dev/null 2> '" + (out / "stderr").string() + "'";
    const int status = std::system(command.c_str());
    fs::permissions(docs, fs::perms::owner_write, fs::perm_options::add);  // so the scratch folder can go
    const std::string err = readAll(out / "stderr");
    ASSERT_EQ(status, 0) << command << "\n" << err;

    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("nothing can be saved this session"), std::string::npos) << err;
    const nlohmann::json menu = nlohmann::json::parse(readAll(out / "menu.json"));
    EXPECT_EQ(menu["scene"], "menu");
    EXPECT_EQ(menu["globals"]["UnlockedLevels"], 7) << "the saved progress is played from";
    EXPECT_EQ(menu["globals"]["numberOfLifes"], 3);
    EXPECT_EQ(menu["files"]["UnlockedLevels.json"], "7");
    const nlohmann::json muted = nlohmann::json::parse(readAll(out / "muted.json"));
    EXPECT_EQ(muted["globals"]["soundChoice"], 2);
    EXPECT_EQ(muted["files"]["soundChoice.json"], "2") << "a save of the session, kept in memory";
    EXPECT_EQ(entriesOf(docs), before) << "the folder is left as it was";
}

}  // namespace
}  // namespace app
