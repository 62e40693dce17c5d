/*
 * Exercises Storage end to end, through the default disk backend and the memory one, checking
 * returned values, bytes in the directory and the number of log lines. The fixture gives a test
 * its own directory and an opened Storage; tests then either save through it or plant files behind
 * its back and see how loads react. Log counts come from running a lambda under a capture helper,
 * so the calls being counted have to happen inside that lambda. Directories, damaged files and
 * backends that share one expected behaviour are tables of cases with a function that sets each
 * one up. Cases that depend on file permissions prepare the folder first and drop privileges
 * afterwards, because root is not held back by permission bits.
 */
#include "engine/storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "tests/engine/unprivileged_user.h"
#include "tests/support/expected_log.h"
#include "tests/support/planned_kills.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Status = SavedNumber::Status;
using vxtest::AsUnprivilegedUser;

// The documents live in root/docs and are opened before the test body runs. Storages created
// inside a test are destroyed when its body ends, so they go before kills, whose plans steer the
// backends it handed out.
class StorageTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes apart and the test name keeps tests within
        // one process apart. A parameterised test's name contains a slash, so its root lies one
        // directory deeper.
        root = fs::temp_directory_path() / ("vx-storage-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an aborted run with the same process id would otherwise be counted by
        // entriesOnDisk. Since root is gone after this, setDocumentsDir has to create the missing
        // parents as well as docs.
        fs::remove_all(root);
        storage.setDocumentsDir(root / "docs");
    }
    void TearDown() override { fs::remove_all(root); }

    // Bypasses Storage to plant content it did not write. The temporary stream closes at the end
    // of the statement, so the text is in the file before the next line runs.
    void writeRaw(const std::string& name, const std::string& text) { std::ofstream(root / "docs" / name) << text; }
    // Counts hidden files and subdirectories too, unlike Storage::files(), which is how tests
    // notice temp files. It does not descend into subdirectories.
    std::size_t entriesOnDisk() const {
        auto it = fs::directory_iterator(root / "docs");
        return std::size_t(std::distance(fs::begin(it), fs::end(it)));
    }

    // A storage over the documents whose saves die as `kills` plans.
    std::unique_ptr<Storage> dying(std::unique_ptr<StorageBackend> backend, const fs::path& dir) {
        // Only a backend obtained from kills follows its plans; this helper just wraps the backend
        // it is given and opens the directory.
        auto made = std::make_unique<Storage>(std::move(backend));
        made->setDocumentsDir(dir);
        return made;
    }

    fs::path root;
    Storage storage;
    testsupport::PlannedKills kills;
};

// Reads past Storage, so values still held in memory do not show. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string onDisk(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs fn and returns how many lines it logged (and their text, a line each).
template <class Fn>
int stderrLines(Fn&& fn, std::string* text = nullptr) {
    // Two logged lines "a" and "b" return 2 and set text to "a\nb\n". The text is cleared first,
    // so a caller can reuse one string for several captures.
    const std::vector<std::string> lines = testsupport::linesLoggedBy(fn);
    if (text) {
        text->clear();
        for (const std::string& line : lines) *text += line + "\n";
    }
    return int(lines.size());
}

TEST_F(StorageTest, CreatesTheDirectoryAndRoundTripsOneValuePerFile) {
    EXPECT_TRUE(fs::is_directory(root / "docs"));
    json value = {{"level", 3}, {"names", {"a", "b"}}};
    // Saved in the order b, a, so the a, b listing expected below shows that files() sorts by name
    // and does not follow the order of saving.
    EXPECT_TRUE(storage.save("b.json", value));
    EXPECT_TRUE(storage.save("a.json", 7));
    EXPECT_TRUE(storage.save("a.json", 8));  // replaces
    EXPECT_EQ(storage.load("b.json"), value);
    EXPECT_EQ(storage.readText("a.json"), "8");
    EXPECT_EQ(storage.files(), (std::vector<std::string>{"a.json", "b.json"}));
}

TEST_F(StorageTest, SaveInterruptedBeforeRenameKeepsTheOldValueAndHidesTheTempFile) {
    // Hides the fixture's storage on purpose: only this one is connected to kills. Both are open
    // on the same directory.
    const std::unique_ptr<Storage> storage = dying(kills.disk(), root / "docs");
    ASSERT_TRUE(storage->save("lives.json", 5));
    // Planned after the first save, so that 5 is completely stored and there is an old value to
    // fall back on.
    kills.interruptNextSaveBeforeRename();
    EXPECT_FALSE(storage->save("lives.json", 4));
    EXPECT_EQ(entriesOnDisk(), 2u);  // the half-finished save's temp file is really there
    EXPECT_EQ(storage->load("lives.json"), 5);
    EXPECT_EQ(storage->files(), std::vector<std::string>{"lives.json"});

    EXPECT_TRUE(storage->save("lives.json", 3));  // the interruption is once; the next save completes
    EXPECT_EQ(storage->load("lives.json"), 3);
    // Back from two entries to one: the completed save leaves no temp file behind, not even the
    // one from the interrupted attempt.
    EXPECT_EQ(entriesOnDisk(), 1u);
}

TEST_F(StorageTest, MissingUnreadableOrInvalidFilesLoadAsNothingWithOneLineNamingThem) {
    writeRaw("cut.json", "{\"x\":");
    // Well-formed JSON, but the number is too large for a double, so it has to be rejected as a
    // range error and not turned into infinity.
    writeRaw("huge.json", "1e999");
    writeRaw("empty.json", "");
    // The first value is fine by itself; the file is refused because a save file must hold exactly
    // one value.
    writeRaw("trailing.json", "1 2");
    // The name exists, yet there is no file content to read, which is a different failure from the
    // missing name.
    fs::create_directory(root / "docs" / "dir.json");
    for (const char* name : {"missing.json", "cut.json", "huge.json", "empty.json", "trailing.json", "dir.json"}) {
        SCOPED_TRACE(name);
        std::string err;
        // The default load also reports a missing file; callers that expect absence pass
        // IfMissing::Quiet.
        EXPECT_EQ(stderrLines([&] { EXPECT_EQ(storage.load(name), std::nullopt); }, &err), 1);
        EXPECT_NE(err.find(name), std::string::npos) << err;
    }
}

// An unusable directory is named once, at start-up; the game then runs on
// values in memory, and no load or save adds a line of its own.
struct UnusableDirectory {
    const char* name;
    // A plain function pointer, which the captureless lambdas below convert to. It is called with
    // the test's own rights, before privileges are dropped.
    fs::path (*make)(const fs::path& root);  // returns the documents directory to try
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures; without
// it the struct would appear as raw bytes.
void PrintTo(const UnusableDirectory& c, std::ostream* os) { *os << c.name; }

class UnusableDocuments : public StorageTest, public testing::WithParamInterface<UnusableDirectory> {};

TEST_P(UnusableDocuments, IsReportedOnceAndLeavesValuesInMemoryOnly) {
    // The obstacle has to be built before the unprivileged block, while the test may still write
    // to its directory.
    const fs::path dir = GetParam().make(root);
    std::string err;
    {
        // Needed for the case without search permission, since root could enter that directory
        // anyway. The braces end this guard before the working directory is opened again.
        AsUnprivilegedUser user;
        if (!user.ok()) GTEST_SKIP() << "cannot drop privileges";
        EXPECT_EQ(stderrLines([&] { storage.setDocumentsDir(dir); }, &err), 1) << err;
        EXPECT_NE(err.find("memory only"), std::string::npos) << err;
        EXPECT_TRUE(storage.inMemoryOnly());
        EXPECT_EQ(stderrLines([&] {
                      EXPECT_FALSE(storage.save("a.json", 1));
                      EXPECT_EQ(storage.load("a.json"), std::nullopt);
                      EXPECT_EQ(storage.load("a.json", Storage::IfMissing::Quiet), std::nullopt);
                      // The refused save must not show up as a value, so the listing stays empty.
                      EXPECT_EQ(storage.files(), std::vector<std::string>{});
                  }),
                  0);
    }
    // Being limited to memory belongs to the directory, not to the object: opening a usable one
    // restores saving.
    storage.setDocumentsDir(root / "docs");
    EXPECT_FALSE(storage.inMemoryOnly());
    EXPECT_TRUE(storage.save("a.json", 1));
}

INSTANTIATE_TEST_SUITE_P(
    Storage, UnusableDocuments,
    testing::Values(UnusableDirectory{"UnderAPlainFile",
                                      [](const fs::path& root) {
                                          // A path component that is a regular file cannot contain
                                          // anything, so "sub" can be neither found nor created.
                                          std::ofstream(root / "docs" / "blocker") << "x";
                                          return root / "docs" / "blocker" / "sub";
                                      }},
                    UnusableDirectory{"ASymlinkLoop",
                                      [](const fs::path& root) {
                                          // The link points at itself, so resolving it fails
                                          // however often it is followed.
                                          fs::create_directory_symlink(root / "docs" / "loop", root / "docs" / "loop");
                                          return root / "docs" / "loop";
                                      }},
                    UnusableDirectory{"ANameTooLongForTheSystem",
                                      [](const fs::path& root) { return root / "docs" / std::string(300, 'd'); }},
                    UnusableDirectory{"WithoutSearchPermission",
                                      [](const fs::path& root) {
                                          fs::create_directory(root / "docs" / "locked");
                                          // 0777 without the three execute bits leaves 0666: the
                                          // directory can be listed, but no entry inside it can be
                                          // opened or created.
                                          fs::permissions(root / "docs" / "locked",
                                                          fs::perms::all & ~fs::perms::others_exec &
                                                              ~fs::perms::owner_exec & ~fs::perms::group_exec);
                                          return root / "docs" / "locked";
                                      }}),
    [](const testing::TestParamInfo<UnusableDirectory>& info) { return std::string(info.param.name); });

// A folder the game can read but not write: its values load, and saves go
// on in memory for the session, where loads see them; the folder is left
// exactly as it was, and one line says so.
TEST_F(StorageTest, AFolderThatCannotBeWrittenLoadsItsValuesAndKeepsTheSessionsSavesInMemory) {
    writeRaw("UnlockedLevels.json", "7");
    writeRaw("numberOfLifes.json", "3");
    writeRaw(".numberOfLifes.json.saving", "2");  // a kill's temp file: not the game's to clear here
    // Replaces the mode with 0505, so files can be listed and read but none can be created,
    // renamed or removed. The files have to be planted before this.
    fs::permissions(root / "docs",
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    // Taken before the read-only session so that even a rewrite with identical bytes would be
    // noticed afterwards.
    const auto modified = fs::last_write_time(root / "docs" / "UnlockedLevels.json");
    std::string err;
    {
        AsUnprivilegedUser user;
        if (!user.ok()) GTEST_SKIP() << "cannot drop privileges";
        Storage readOnly;
        EXPECT_EQ(stderrLines([&] { readOnly.setDocumentsDir(root / "docs"); }, &err), 1) << err;
        EXPECT_NE(err.find("nothing can be saved this session"), std::string::npos) << err;
        // Loads still come from the disk here, so this state is distinct from the unusable
        // directory, where values exist in memory only.
        EXPECT_FALSE(readOnly.inMemoryOnly());
        EXPECT_EQ(stderrLines([&] {
                      EXPECT_EQ(readOnly.load("UnlockedLevels.json"), 7);
                      // Reports success although nothing reaches the disk; the load below then
                      // returns 8 while the file still says 7.
                      EXPECT_TRUE(readOnly.save("UnlockedLevels.json", 8));
                      EXPECT_TRUE(readOnly.save("coinCheck.json", 1));
                      EXPECT_EQ(readOnly.load("UnlockedLevels.json"), 8);
                      EXPECT_EQ(readOnly.load("coinCheck.json"), 1);
                      EXPECT_EQ(readOnly.load("numberOfLifes.json"), 3);
                      EXPECT_TRUE(readOnly.contains("coinCheck.json"));
                      // Names on disk and names saved this session are merged into one sorted
                      // list. Uppercase sorts before lowercase, and the temp file is left out.
                      EXPECT_EQ(readOnly.files(), (std::vector<std::string>{"UnlockedLevels.json", "coinCheck.json",
                                                                            "numberOfLifes.json"}));
                  }),
                  0);
    }
    // Adds the owner's write bit and keeps the others, so that TearDown can delete the folder's
    // contents.
    fs::permissions(root / "docs", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(onDisk(root / "docs" / "UnlockedLevels.json"), "7");
    EXPECT_EQ(fs::last_write_time(root / "docs" / "UnlockedLevels.json"), modified);
    EXPECT_EQ(onDisk(root / "docs" / ".numberOfLifes.json.saving"), "2");
    // The two planted values and the temp file; coinCheck.json existed only in memory.
    EXPECT_EQ(entriesOnDisk(), 3u);
}

// Files no save of the game could have left: each is named once, with its
// reason and never its content, and reads as nothing, quickly.
struct HostileFile {
    const char* name;
    // Receives the full path of a file that does not exist yet and must create it.
    void (*make)(const fs::path& file);
    // A fragment that must occur in the logged line, which ties the case to the check meant to
    // reject it.
    const char* reason;
};

void PrintTo(const HostileFile& c, std::ostream* os) { *os << c.name; }

// The string's own length decides what is written, so embedded NUL bytes are kept, and binary mode
// prevents newline translation.
void writeBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class HostileFiles : public StorageTest, public testing::WithParamInterface<HostileFile> {};

TEST_P(HostileFiles, ReadAsNothingWithOneShortLineNamingTheFile) {
    GetParam().make(root / "docs" / "v.json");
    std::string err;
    // With Quiet a missing file would log nothing, so the one line has to come from the file that
    // is there.
    EXPECT_EQ(stderrLines([&] { EXPECT_EQ(storage.load("v.json", Storage::IfMissing::Quiet), std::nullopt); }, &err),
              1);
    EXPECT_NE(err.find("v.json"), std::string::npos) << err;
    EXPECT_NE(err.find(GetParam().reason), std::string::npos) << err;
    // Long enough for a name and a reason, but too short for the content of the larger cases, such
    // as 8000 brackets.
    EXPECT_LT(err.size(), 200u) << err;
}

// The size limit lies between 8000 bytes, rejected for nesting, and 47600, rejected for size
// before nesting matters. The NUL case passes its length of 13 explicitly; otherwise the string
// would end after the 3 and be a valid number. A FIFO has to be recognised by its type, because an
// ordinary blocking open for reading would wait for a writer.
INSTANTIATE_TEST_SUITE_P(
    Storage, HostileFiles,
    testing::Values(
        HostileFile{"FiveNestedTables", [](const fs::path& f) { writeBytes(f, "[[[[[]]]]]"); }, "nested deeper"},
        HostileFile{"ThousandsOfOpenBrackets", [](const fs::path& f) { writeBytes(f, std::string(8000, '[')); },
                    "nested deeper"},
        HostileFile{"NestedObjects",
                    [](const fs::path& f) {
                        std::string text;
                        // A thousand repeats of five characters make 5000 bytes, below the size
                        // limit. The objects are not closed either, yet the depth must be what is
                        // reported.
                        for (int i = 0; i < 1000; ++i) text += "{\"a\":";
                        writeBytes(f, text);
                    },
                    "nested deeper"},
        HostileFile{"FortySevenThousandBrackets", [](const fs::path& f) { writeBytes(f, std::string(47600, '[')); },
                    "larger than"},
        HostileFile{"TenMegabytes", [](const fs::path& f) { writeBytes(f, std::string(10'000'000, ' ') + "3"); },
                    "larger than"},
        HostileFile{"ANulByteAfterTheValue",
                    [](const fs::path& f) { writeBytes(f, std::string("3\0[[[ garbage", 13)); }, "NUL"},
        HostileFile{"ASymlinkLoop", [](const fs::path& f) { fs::create_symlink(f, f); }, "symbolic links"},
        HostileFile{"AFifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "not a regular file"}),
    [](const testing::TestParamInfo<HostileFile>& info) { return std::string(info.param.name); });

// However many places read a bad file or fail to save it, it is named once
// while it stays as it is; once changed, or bad again after a save of it
// succeeded, it is named again.
TEST_F(StorageTest, ABadFileIsNamedOnceWhileItStaysAsItIs) {
    writeRaw("v.json", "{ cut");
    // A directory under a save's name makes both loading and saving fail, which tests that the two
    // kinds of failure share one report.
    fs::create_directory(root / "docs" / "d.json");
    std::string err;
    EXPECT_EQ(stderrLines(
                  [&] {
                      // Three rounds of five failing calls are fifteen failures, but only two
                      // files and therefore two lines.
                      for (int i = 0; i < 3; ++i) {
                          storage.load("v.json");
                          storage.readText("v.json");
                          readSavedNumber(storage, "v.json");
                          storage.load("d.json", Storage::IfMissing::Quiet);
                          storage.save("d.json", 1);
                      }
                  },
                  &err),
              2)
        << err;
    EXPECT_NE(err.find("v.json"), std::string::npos) << err;
    EXPECT_NE(err.find("d.json"), std::string::npos) << err;

    // Now valid JSON, so load would accept it; only readSavedNumber objects, because it is text.
    // The length also changes, from 5 bytes to 15, so the difference does not rest on the
    // timestamp alone.
    writeRaw("v.json", "\"a longer text\"");
    EXPECT_EQ(stderrLines([&] { readSavedNumber(storage, "v.json"); }), 1) << "changed: a fresh fault";
    // A successful save clears what was remembered about the file, so the same broken text counts
    // as new when it returns.
    ASSERT_TRUE(storage.save("v.json", 3));
    writeRaw("v.json", "{ cut");
    EXPECT_EQ(stderrLines([&] { storage.load("v.json"); }), 1) << "bad again after a good save";
}

// A save file that is a link is named again when what it leads to changes:
// the file read, not the link, is what is remembered.
TEST_F(StorageTest, ALinkedBadFileIsNamedAgainWhenWhatItLeadsToChanges) {
    const fs::path docs = root / "docs";
    writeRaw("a.json", "{ cut");
    fs::create_symlink(docs / "a.json", docs / "v.json");
    EXPECT_EQ(stderrLines([&] {
                  for (int i = 0; i < 3; ++i) storage.load("v.json");
              }),
              1);
    // Still bad, but now for nesting six levels deep. The link itself is untouched, so only
    // looking at its target can reveal the change.
    writeRaw("a.json", "[[[[[[]]]]]]");
    EXPECT_EQ(stderrLines([&] { storage.load("v.json"); }), 1) << "its target changed";
    // Creating a symlink fails if the name is taken, so the old link has to be removed first.
    fs::remove(docs / "v.json");
    fs::create_symlink(docs / "gone.json", docs / "v.json");
    EXPECT_EQ(stderrLines([&] { storage.load("v.json"); }), 1) << "led to nothing now";
    fs::remove(docs / "v.json");
    // Both targets are missing, yet pointing to a different one counts as a change and is reported
    // again.
    fs::create_symlink(docs / "other.json", docs / "v.json");
    EXPECT_EQ(stderrLines([&] { storage.load("v.json"); }), 1) << "led elsewhere, to nothing still";
    EXPECT_EQ(stderrLines([&] { storage.load("v.json"); }), 0);
}

// The memory of bad files, over either backend: a file named once stays
// unnamed while it is as it was, and a file missing again after a good save
// is a fresh fault. `lose` takes the file away as that backend can.
struct BackendCase {
    const char* name;
    // Returns a new backend for each call; ownership passes to the Storage built from it.
    std::unique_ptr<StorageBackend> (*make)();
    void (*lose)(Storage& storage, const fs::path& file);
};

void PrintTo(const BackendCase& c, std::ostream* os) { *os << c.name; }

class BadFileMemory : public StorageTest, public testing::WithParamInterface<BackendCase> {};

TEST_P(BadFileMemory, NamesAFileOnceWhileItStaysAndAgainOnceItWentBadAfresh) {
    // Uses its own Storage in its own folder, because the fixture's storage is not built from the
    // backend under test.
    Storage kept(GetParam().make());
    kept.setDocumentsDir(root / "kept");
    ASSERT_TRUE(kept.save("v.json", "a text"));  // not a number: bad to readSavedNumber
    std::string err;
    EXPECT_EQ(stderrLines(
                  [&] {
                      // Each round meets two faults, a text where a number is wanted and a file
                      // that was not saved, so three rounds give two lines.
                      for (int i = 0; i < 3; ++i) {
                          readSavedNumber(kept, "v.json");
                          kept.load("m.json");
                      }
                  },
                  &err),
              2)
        << err;
    // The save succeeds but stores another text, so readSavedNumber finds a new fault, reports it
    // once and is silent on the next read.
    ASSERT_TRUE(kept.save("v.json", "another text"));
    EXPECT_EQ(stderrLines([&] { readSavedNumber(kept, "v.json"); }), 1) << "changed: a fresh fault";
    EXPECT_EQ(stderrLines([&] { readSavedNumber(kept, "v.json"); }), 0);

    // The file was already reported missing. This good save clears that, so losing it later is
    // reported again.
    ASSERT_TRUE(kept.save("m.json", 3));
    EXPECT_EQ(stderrLines([&] { kept.load("m.json"); }), 0);
    GetParam().lose(kept, root / "kept" / "m.json");
    EXPECT_EQ(stderrLines([&] { kept.load("m.json"); }), 1) << "missing again after a good save";
}

INSTANTIATE_TEST_SUITE_P(
    Storage, BadFileMemory,
    testing::Values(BackendCase{"OnTheDisk", diskStorage, [](Storage&, const fs::path& file) { fs::remove(file); }},
                    BackendCase{"InMemory", memoryStorage,
                                [](Storage& storage, const fs::path& file) {
                                    storage.setDocumentsDir(file.parent_path());  // the folder opens empty again
                                }}),
    [](const testing::TestParamInfo<BackendCase>& info) { return std::string(info.param.name); });

TEST_F(StorageTest, NestingUpToTheLimitStillLoads) {
    // Four levels are the deepest accepted; the five-level case among the hostile files is the
    // first one refused.
    writeRaw("v.json", "[[[[]]]]");
    EXPECT_EQ(storage.load("v.json"), json::parse("[[[[]]]]"));
}

TEST_F(StorageTest, StartUpRemovesTheTempFilesOfSavesAKillCutShort) {
    {
        // Scoped so that this storage is gone before the next one opens the folder, as it would be
        // after a process ended.
        const std::unique_ptr<Storage> killed = dying(kills.disk(), root / "docs");
        ASSERT_TRUE(killed->save("lives.json", 5));
        kills.interruptNextSaveBeforeRename();
        killed->save("lives.json", 4);
    }
    writeRaw(".hidden", "kept");
    // The value, the interrupted save's temp file and .hidden.
    ASSERT_EQ(entriesOnDisk(), 3u);

    Storage nextLaunch;
    // Opening the folder does the clean-up; no load or save is needed to trigger it.
    nextLaunch.setDocumentsDir(root / "docs");
    EXPECT_FALSE(fs::exists(root / "docs" / ".lives.json.saving"));
    EXPECT_TRUE(fs::exists(root / "docs" / ".hidden")) << "only the game's own temp files go";
    EXPECT_EQ(nextLaunch.load("lives.json"), 5);
}

TEST_F(StorageTest, WritingBehindLoadsSeeEverySaveAtOnceAndTheFilesEndWithTheLast) {
    storage.writeBehind();
    for (int i = 0; i < 40; ++i) {
        // Even numbers go to a.json and odd ones to b.json, so with i ending at 39 the last values
        // are 38 and 39.
        ASSERT_TRUE(storage.save(i % 2 ? "b.json" : "a.json", i));
        EXPECT_EQ(storage.load(i % 2 ? "b.json" : "a.json"), i);
    }
    EXPECT_EQ(storage.files(), (std::vector<std::string>{"a.json", "b.json"}));
    // Only after this may the files be read directly; until then the newest values may exist only
    // in memory.
    storage.flush();
    EXPECT_EQ(onDisk(root / "docs" / "a.json"), "38");
    EXPECT_EQ(onDisk(root / "docs" / "b.json"), "39");
    EXPECT_EQ(entriesOnDisk(), 2u) << "no temp file left behind";

    {  // quitting waits for what is still being written
        Storage other;
        other.setDocumentsDir(root / "other");
        other.writeBehind();
        // There is no flush here: the destructor at the closing brace has to finish writing, so
        // that the last value, 20, is in the file.
        for (int i = 0; i <= 20; ++i) other.save("lives.json", i);
    }
    EXPECT_EQ(onDisk(root / "other" / "lives.json"), "20");
}

TEST_F(StorageTest, AWriteBehindThatFailsIsReportedAndLeavesTheOldValue) {
    // Saved before the obstacle is placed and before writing behind starts, so 5 is certain to be
    // on disk.
    ASSERT_TRUE(storage.save("lives.json", 5));
    fs::create_directory(root / "docs" / ".lives.json.saving");  // the temp file cannot be made
    storage.writeBehind();
    std::string text;
    EXPECT_EQ(stderrLines(
                  [&] {
                      EXPECT_TRUE(storage.save("lives.json", 4)) << "taken; the failure comes from the writer";
                      // Has to run inside the captured lambda: it waits for the writer, whose
                      // failure is the line being counted.
                      storage.flush();
                  },
                  &text),
              1);
    EXPECT_NE(text.find("cannot save"), std::string::npos) << text;
    // The value 4 was accepted but could not be written, so it is dropped and loads return to what
    // the disk holds.
    EXPECT_EQ(storage.load("lives.json"), 5);
}

TEST_F(StorageTest, RefusesNamesThatAreNotPlainFileNames) {
    // The explicit length of 3 keeps the NUL inside the last name; built from a plain literal it
    // would be just "a", which is allowed.
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../escape.json", "sub/x.json",
                                                            "/tmp/x.json", ".hidden", std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        // Save and load are each expected to log for the same name: refused names are reported per
        // call, unlike bad files, which are named once.
        EXPECT_EQ(stderrLines([&] { EXPECT_FALSE(storage.save(name, 1)); }), 1);
        EXPECT_EQ(stderrLines([&] { EXPECT_EQ(storage.load(name), std::nullopt); }), 1);
    }
    // This is where "../escape.json" would have landed if it had been joined to the documents
    // directory.
    EXPECT_FALSE(fs::exists(root / "escape.json"));
    EXPECT_EQ(entriesOnDisk(), 0u);
}

TEST_F(StorageTest, RefusesValuesJsonCannotEncode) {
    // JSON has no NaN or infinity, and its strings must be valid UTF-8, which a lone 0xff byte is
    // not. The library would write a non-finite number as null, so it has to be caught before
    // encoding, even inside an array.
    for (json value : {json(NAN), json({1.0, INFINITY}), json(std::string("\xff"))}) {
        EXPECT_EQ(stderrLines([&] { EXPECT_FALSE(storage.save("bad.json", value)); }), 1);
    }
    // Neither a value file nor a temp file may appear.
    EXPECT_EQ(entriesOnDisk(), 0u);
}

TEST_F(StorageTest, ReadSavedNumberFollowsTheSavedValueConvention) {
    struct Case {
        const char* text;  // nullptr: no file
        Status status;
        double value;
        int stderrLines;
    };
    // Invalid means the JSON was readable but is neither a number nor a table. Text that cannot be
    // parsed, such as an empty file or 1e999, counts as Missing, the same as no file at all.
    const Case cases[] = {
        {"3", Status::Number, 3, 0},         {"-2.5", Status::Number, -2.5, 0},
        {"[]", Status::NotSet, 0, 0},        {"{}", Status::NotSet, 0, 0},
        {"[1]", Status::NotSet, 0, 0},       {"{\"a\":1}", Status::NotSet, 0, 0},  // any table means not set
        {"\"text\"", Status::Invalid, 0, 1}, {"true", Status::Invalid, 0, 1},
        {"null", Status::Invalid, 0, 1},     {"", Status::Missing, 0, 1},
        {"1e999", Status::Missing, 0, 1},    {nullptr, Status::Missing, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        // Clears the previous row's file, so the nullptr row really has none. Removing an absent
        // file is not an error.
        fs::remove(root / "docs" / "v.json");
        if (c.text) writeRaw("v.json", c.text);
        SavedNumber n;
        EXPECT_EQ(stderrLines([&] { n = readSavedNumber(storage, "v.json"); }), c.stderrLines);
        EXPECT_EQ(n.status, c.status);
        // Exact comparison works because the expected numbers are representable as doubles; rows
        // without a number must give 0.
        EXPECT_EQ(n.value, c.value);
    }
}

TEST_F(StorageTest, WriteSavedNumberWritesBareNumbersOrAnEmptyTable) {
    EXPECT_TRUE(writeSavedNumber(storage, "n.json", 12));
    EXPECT_EQ(storage.readText("n.json"), "12");
    EXPECT_TRUE(writeSavedNumber(storage, "n.json", 0.25));
    EXPECT_EQ(readSavedNumber(storage, "n.json").value, 0.25);
    // No value is stored as "[]", which reads back as NotSet and so differs from a missing file,
    // and from a stored 0.
    EXPECT_TRUE(writeSavedNumber(storage, "n.json", std::nullopt));
    EXPECT_EQ(storage.readText("n.json"), "[]");
    EXPECT_EQ(readSavedNumber(storage, "n.json").status, Status::NotSet);
    EXPECT_EQ(stderrLines([&] { EXPECT_FALSE(writeSavedNumber(storage, "n.json", NAN)); }), 1);
    // The refused NaN must leave the earlier content in place.
    EXPECT_EQ(storage.readText("n.json"), "[]");
}

// Memory alone: the same values and checks, and nothing on the disk.
TEST_F(StorageTest, InMemoryValuesRoundTripWithTheSameChecksAndNothingReachesTheDisk) {
    Storage memory(memoryStorage());
    memory.setDocumentsDir(root / "memory");
    memory.writeBehind();  // nothing to wait for: saves stay at once
    ASSERT_TRUE(memory.save("b.json", json{{"level", 3}}));
    ASSERT_TRUE(memory.save("a.json", 7));
    EXPECT_EQ(memory.load("a.json"), 7);
    EXPECT_EQ(memory.load("b.json"), (json{{"level", 3}}));
    EXPECT_TRUE(memory.contains("a.json"));
    EXPECT_FALSE(memory.contains("c.json"));
    EXPECT_EQ(memory.files(), (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_EQ(stderrLines([&] { EXPECT_EQ(memory.load("c.json"), std::nullopt); }), 1);
    EXPECT_EQ(stderrLines([&] { EXPECT_FALSE(memory.save("../x.json", 1)); }), 1);
    EXPECT_EQ(stderrLines([&] { EXPECT_FALSE(memory.save("n.json", json(NAN))); }), 1);

    // A separate backend with values of its own, even though the path is the same, so it has to
    // save its own 7 first.
    const std::unique_ptr<Storage> killed = dying(kills.memory(), root / "memory");
    ASSERT_TRUE(killed->save("a.json", 7));
    kills.interruptNextSaveBeforeRename();
    EXPECT_FALSE(killed->save("a.json", 8));
    EXPECT_EQ(killed->load("a.json"), 7) << "an interrupted save leaves the old value";
    // Two storages have opened this path and saved under it, yet the directory was not even
    // created.
    EXPECT_FALSE(fs::exists(root / "memory"));

    memory.setDocumentsDir(root / "elsewhere");
    EXPECT_EQ(memory.files(), std::vector<std::string>{}) << "another folder starts empty";
}

}  // namespace
}  // namespace vx
