/*
 * Checks which directory the game saves into for given options, and what is logged about it. A
 * headless run without a docs option gets a temporary directory that lives as long as its
 * DocumentsDir; in the other cases the path is the given one or the default, and nothing is
 * logged.
 */
#include "app/documents_dir.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/expected_log.h"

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

}  // namespace
}  // namespace app
