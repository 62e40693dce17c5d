/*
 * Runs replaceFile on real files and links in a temporary folder, checking the text it returns,
 * which is empty on success and a reason on failure, and what is left on disk.
 */
#include "engine/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/engine/unprivileged_user.h"
#include "tests/support/temp_dir.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ReplaceFile, WritesThroughALinkAndKeepsTheLink) {
    testsupport::TempDir dir;
    std::ofstream(dir.path / "real") << "old";
    fs::create_symlink("real", dir.path / "link");
    EXPECT_EQ(replaceFile((dir.path / "link").string(), "new"), "");
    EXPECT_TRUE(fs::is_symlink(dir.path / "link"));
    EXPECT_EQ(contentOf(dir.path / "real"), "new");
    // Two entries, the link and its target: a leftover working file would make it three.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 2);
}

TEST(ReplaceFile, RefusesALinkToNothingAndAFileItMayNotWrite) {
    testsupport::TempDir dir;
    fs::create_symlink("nowhere", dir.path / "dangling");
    EXPECT_EQ(replaceFile((dir.path / "dangling").string(), "new"), "it is a link to nothing");
    EXPECT_TRUE(fs::is_symlink(dir.path / "dangling"));

    std::ofstream(dir.path / "read-only") << "old";
    fs::permissions(dir.path / "read-only", fs::perms::owner_read);
    fs::permissions(dir.path, fs::perms::all);  // the folder is open to anyone: only the file is not
    // Root may write a file whatever its mode, so the refusal shows up only without root's rights;
    // where those cannot be dropped, the test is skipped.
    const vxtest::AsUnprivilegedUser player;
    if (!player.ok()) GTEST_SKIP() << "cannot drop root here";
    EXPECT_EQ(replaceFile((dir.path / "read-only").string(), "new"), "Permission denied");
}

}  // namespace
}  // namespace vx
