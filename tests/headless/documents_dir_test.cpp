#include "app/documents_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace app {
namespace {

TEST(DocumentsDir, TheRunnerWithoutDocsSavesIntoATemporaryDirectoryItNamesAndRemoves) {
    Options headless;
    headless.headless = true;
    std::ostringstream err;
    std::filesystem::path used;
    {
        const DocumentsDir documents(headless, err);
        used = documents.path();
        EXPECT_TRUE(std::filesystem::is_directory(used));
        EXPECT_TRUE(std::filesystem::is_empty(used));
        EXPECT_NE(used, std::filesystem::path(defaultDocumentsDir()));
        std::ofstream(used / "UnlockedLevels.json") << "3";
    }
    EXPECT_FALSE(std::filesystem::exists(used)) << "removed at exit";
    const std::string said = err.str();
    EXPECT_NE(said.find(used.string()), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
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
        std::ostringstream err;
        EXPECT_EQ(DocumentsDir(options, err).path(), std::filesystem::path(c.expected));
        EXPECT_EQ(err.str(), "");
    }
}

}  // namespace
}  // namespace app
