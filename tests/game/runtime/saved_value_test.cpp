/*
 * Runs the loading and saving of single saved values against real files in a temporary directory.
 * A load has three outcomes: a valid number replaces the value in memory, an empty table or
 * decodable content that breaks the file's rule makes it not set, and a missing or undecodable
 * file leaves it alone. Refused content costs exactly one line on stderr, while valid, empty and
 * missing files are silent. Saves are checked by reading the file back, also after a save that
 * failed or was cut short.
 */
#include "game/runtime/saved_value.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "tests/game/runtime/game_fixture.h"

namespace {

using game::SavedFile;
namespace files = game::savedFiles;
using gametest::lineCount;

class SavedValueTest : public gametest::GameTest {
protected:
    // The parameter is a local copy that stands for the value in memory; what comes back is that
    // copy after the load. With the default, a kept value and a cleared one look the same, so
    // tests that must tell them apart pass a number. Each call overwrites errors, which therefore
    // has to be checked before the next load.
    std::optional<int> load(const SavedFile& file, std::optional<int> before = std::nullopt) {
        captureStderr();
        game::loadSavedValue(engine.storage, file, before);
        errors = testing::internal::GetCapturedStderr();
        return before;
    }
    std::string errors;
};

// Listed by hand: a saved file missing here is left out of the round trip below.
const SavedFile kEveryFile[] = {files::UnlockedLevels, files::UnlockedLevelsDec, files::numberOfCoins,
                                files::numberOfLifes,  files::coinCheck,         files::Climbdone,
                                files::firstPlay,      files::soundChoice,       files::colorCheck};

TEST_F(SavedValueTest, EveryFileRoundTripsItsValuesAndNotSet) {
    for (const SavedFile& file : kEveryFile) {
        SCOPED_TRACE(file.name);
        for (int value : {file.min, file.max}) {
            ASSERT_TRUE(game::saveSavedValue(engine.storage, file, value));
            EXPECT_EQ(readFile(file.name), std::to_string(value));
            EXPECT_EQ(load(file), value);
            EXPECT_EQ(errors, "");
        }
        ASSERT_TRUE(game::saveSavedValue(engine.storage, file, std::nullopt));
        // The 7 proves that not set is really stored: had the save merely removed the file, the
        // load would have kept 7.
        EXPECT_EQ(load(file, 7), std::nullopt);
        EXPECT_EQ(errors, "");
    }
}

TEST_F(SavedValueTest, BothEmptyTablesReadAsNotSet) {
    // The last text has spaces and a newline, so emptiness must be judged on the decoded value,
    // not by comparing text.
    for (const char* text : {"[]", "{}", " [ ] \n"}) {
        writeFile("numberOfLifes.json", text);
        EXPECT_EQ(load(files::numberOfLifes, 3), std::nullopt) << text;
        EXPECT_EQ(errors, "");
    }
}

TEST_F(SavedValueTest, MissingFileKeepsTheValueInMemoryQuietly) {
    EXPECT_EQ(load(files::numberOfLifes, 4), 4);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(load(files::numberOfLifes), std::nullopt);
}

TEST_F(SavedValueTest, UndecodableFileKeepsTheValueInMemoryWithOneLine) {
    // "3 4" starts with a valid number, but the text as a whole is not one JSON value, so 12 stays
    // and 3 is not taken.
    for (const char* text : {"", "{", "3 4", "nonsense"}) {
        writeFile("UnlockedLevels.json", text);
        EXPECT_EQ(load(files::UnlockedLevels, 12), 12) << text;
        EXPECT_EQ(lineCount(errors), 1) << text;
        EXPECT_NE(errors.find("UnlockedLevels.json"), std::string::npos);
    }
}

struct InvalidCase {
    SavedFile file;
    const char* text;
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.file.name << " holding " << c.text; }

class InvalidContent : public SavedValueTest, public testing::WithParamInterface<InvalidCase> {};

// The value in memory is 1 before each load, so an empty result means it was cleared and not
// merely left.
TEST_P(InvalidContent, ReadsAsNotSetWithOneLine) {
    writeFile(GetParam().file.name, GetParam().text);
    EXPECT_EQ(load(GetParam().file, 1), std::nullopt);
    EXPECT_EQ(lineCount(errors), 1) << errors;
    EXPECT_NE(errors.find(GetParam().file.name), std::string::npos);
}

// The cases cover numbers just outside a range, fractions, and values of the wrong type. For the
// lives, 2147483647 fits an int but not the range, while 1e300 fits no int at all and has to be
// refused before any conversion.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, InvalidContent,
    testing::Values(InvalidCase{files::UnlockedLevels, "-1"}, InvalidCase{files::UnlockedLevels, "50"},
                    InvalidCase{files::UnlockedLevels, "3.5"}, InvalidCase{files::UnlockedLevels, "\"3\""},
                    InvalidCase{files::UnlockedLevelsDec, "23"}, InvalidCase{files::UnlockedLevelsDec, "-2"},
                    InvalidCase{files::numberOfCoins, "10"}, InvalidCase{files::numberOfCoins, "-1"},
                    InvalidCase{files::numberOfLifes, "2.5"}, InvalidCase{files::numberOfLifes, "1e300"},
                    InvalidCase{files::numberOfLifes, "2147483647"}, InvalidCase{files::numberOfLifes, "1000001"},
                    InvalidCase{files::numberOfLifes, "-1000001"}, InvalidCase{files::numberOfLifes, "true"},
                    InvalidCase{files::numberOfLifes, "null"}, InvalidCase{files::numberOfLifes, "[5]"},
                    InvalidCase{files::numberOfLifes, "{\"n\":5}"}, InvalidCase{files::coinCheck, "0"},
                    InvalidCase{files::coinCheck, "2"}, InvalidCase{files::Climbdone, "0"},
                    InvalidCase{files::Climbdone, "\"done\""}, InvalidCase{files::firstPlay, "21"},
                    InvalidCase{files::firstPlay, "1"}, InvalidCase{files::soundChoice, "0"},
                    InvalidCase{files::soundChoice, "3"}, InvalidCase{files::soundChoice, "\"off\""},
                    InvalidCase{files::colorCheck, "0"}, InvalidCase{files::colorCheck, "3"}),
    [](const testing::TestParamInfo<InvalidCase>& info) {
        // Signs, dots and quotes all become '_', so the index keeps names distinct: the first
        // case, "-1", is named UnlockedLevels_json__1_0.
        return gametest::testName(std::string(info.param.file.name) + "_" + info.param.text, info.index);
    });

// Files no save of the game could have left. The value in memory stays, and
// the one line names the file and its fault, quoting no more than a prefix.
struct HostileCase {
    const char* name;
    // A std::string and not a C string, because one case holds a NUL byte in its middle.
    std::string bytes;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileSave : public SavedValueTest, public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileSave, KeepsTheValueInMemoryWithOneShortLineNamingTheFile) {
    std::ofstream(documents.path / "numberOfLifes.json", std::ios::binary) << GetParam().bytes;
    EXPECT_EQ(load(files::numberOfLifes, 7), 7);
    EXPECT_EQ(lineCount(errors), 1) << errors;
    EXPECT_NE(errors.find("numberOfLifes.json"), std::string::npos) << errors;
    EXPECT_LT(errors.size(), 200u) << errors;
}

std::string repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// The bracket cases would drive a parser that recurses once per level very deep; the third is
// well-formed and only 8000 bytes, so size alone cannot rule it out. The explicit length 13 keeps
// the bytes after the NUL; without it the text would end at "3", a valid save. The last case is
// also the number 3 if read whole, yet it must be refused.
INSTANTIATE_TEST_SUITE_P(Files, HostileSave,
                         testing::Values(HostileCase{"FortySevenThousandOpenBrackets", std::string(47600, '[')},
                                         HostileCase{"AHundredThousandNestedObjects", repeated("{\"a\":", 100000)},
                                         HostileCase{"NestedWithinTheSizeLimit",
                                                     std::string(4000, '[') + std::string(4000, ']')},
                                         HostileCase{"ANulByteAfterTheValue", std::string("3\0[[[ garbage", 13)},
                                         HostileCase{"TenMegabytes", std::string(10'000'000, ' ') + "3"}),
                         [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST_F(SavedValueTest, AFileThatIsASymlinkLoopReadsAsNotThereWithOneLineAndASaveRepairsIt) {
    // The link points at itself, so opening it fails without the name being absent. That is why a
    // line is expected here, unlike for a missing file.
    std::filesystem::create_symlink(documents.path / "numberOfLifes.json", documents.path / "numberOfLifes.json");
    EXPECT_EQ(load(files::numberOfLifes, 7), 7);
    EXPECT_EQ(lineCount(errors), 1) << errors;
    EXPECT_NE(errors.find("numberOfLifes.json"), std::string::npos) << errors;
    ASSERT_TRUE(game::saveSavedValue(engine.storage, files::numberOfLifes, 4));
    // Nothing is in memory this time, so the 4 can only come from the file.
    EXPECT_EQ(load(files::numberOfLifes), 4);
}

TEST_F(SavedValueTest, AWrongValueIsQuotedOnlyByItsStart) {
    // Quotes at both ends around 4000 letters make this a valid JSON string: it decodes, has the
    // wrong type, and so clears the value where undecodable text would keep it.
    std::string quoted(4002, 'x');
    quoted.front() = quoted.back() = '"';
    writeFile("numberOfLifes.json", quoted);
    EXPECT_EQ(load(files::numberOfLifes, 7), std::nullopt);
    EXPECT_EQ(lineCount(errors), 1) << errors;
    EXPECT_LT(errors.size(), 200u) << errors;
}

// The process's file-size limit (as `ulimit -f` sets it) for the object's lifetime.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without privileges.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }
    // A copy would put the old limit back a second time, possibly while another limit is meant to
    // hold.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};

// What fn prints on stderr, caught in a pipe: the limit applies to files, so
// gtest's own capture (a file) would lose it.
template <class Fn>
std::string stderrThroughAPipe(Fn fn) {
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    // Text buffered earlier goes to the real stderr first, so it is not counted as output of fn.
    std::fflush(stderr);
    const int kept = ::dup(2);
    ::dup2(ends[1], 2);
    ::close(ends[1]);
    // The pipe is read only after fn returns, so fn must print less than the pipe can hold or its
    // write would block for good.
    fn();
    std::fflush(stderr);
    ::dup2(kept, 2);
    ::close(kept);
    std::string text;
    char buffer[512];
    // Descriptor 2 is restored by now, which closed the last write end in this process, so the
    // loop meets the end of the data instead of waiting for more.
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    ::close(ends[0]);
    return text;
}

// Under a file-size limit the write fails like any other: one line, the old
// file intact, no temp file left, and the game goes on.
TEST_F(SavedValueTest, ASaveUnderAFileSizeLimitFailsWithOneLineAndKeepsTheOldFile) {
    ASSERT_TRUE(game::saveSavedValue(engine.storage, files::numberOfLifes, 4));
    expectLogLine("cannot save");
    std::string err;
    // Starts as true so that the false checked below must have come from the save.
    bool saved = true;
    {
        // With a limit of 0 even the single byte "5" cannot be written. The limit covers the whole
        // process, so it ends with this block, before the checks, whose own output may go to a
        // file.
        FileSizeLimit limit(0);
        err = stderrThroughAPipe([&] { saved = game::saveSavedValue(engine.storage, files::numberOfLifes, 5); });
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_NE(err.find("numberOfLifes.json"), std::string::npos) << err;
    EXPECT_EQ(readFile("numberOfLifes.json"), "4");
    EXPECT_FALSE(fileExists(".numberOfLifes.json.saving"));
}

TEST_F(SavedValueTest, WholeNumbersWrittenAsDecimalsStillCount) {
    // The value decides, not the notation: -3.0 is whole and loads as -3, while 2.5 is refused
    // among the invalid cases.
    writeFile("numberOfLifes.json", "-3.0");
    EXPECT_EQ(load(files::numberOfLifes), -3);
    EXPECT_EQ(errors, "");
}

TEST_F(SavedValueTest, FailedSaveReturnsFalseWithOneLineAndLeavesTheOldFile) {
    ASSERT_TRUE(game::saveSavedValue(engine.storage, files::numberOfCoins, 4));
    std::filesystem::path good = documents.path;
    breakDocumentsDir();
    // The capture starts after the directory is broken, so the one line counted is the save's own.
    captureStderr();
    EXPECT_FALSE(game::saveSavedValue(engine.storage, files::numberOfCoins, 5));
    EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);
    engine.storage.setDocumentsDir(good);
    EXPECT_EQ(readFile("numberOfCoins.json"), "4");
}

TEST_F(SavedValueTest, SaveInterruptedBeforeTheRenameKeepsTheOldValue) {
    ASSERT_TRUE(game::saveSavedValue(engine.storage, files::UnlockedLevels, 7));
    // Planned after the first save, since it strikes the next one; set earlier, it would hit the
    // save of 7 that this test relies on.
    kills.interruptNextSaveBeforeRename();
    captureStderr();
    game::saveSavedValue(engine.storage, files::UnlockedLevels, 8);
    // The text is dropped, but the capture must end here: load starts its own, and gtest allows
    // only one on stderr at a time.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(load(files::UnlockedLevels), 7);
}

}  // namespace
