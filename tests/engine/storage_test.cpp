#include "engine/storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace vx {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Status = SavedNumber::Status;

class StorageTest : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("vx-storage-" + std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        storage.setDocumentsDir(root / "docs");
    }
    void TearDown() override { fs::remove_all(root); }

    void writeRaw(const std::string& name, const std::string& text) { std::ofstream(root / "docs" / name) << text; }
    std::size_t entriesOnDisk() const {
        auto it = fs::directory_iterator(root / "docs");
        return std::size_t(std::distance(fs::begin(it), fs::end(it)));
    }

    fs::path root;
    Storage storage;
};

// Runs fn and returns how many lines it printed on stderr.
template <class Fn>
int stderrLines(Fn&& fn, std::string* text = nullptr) {
    testing::internal::CaptureStderr();
    fn();
    std::string out = testing::internal::GetCapturedStderr();
    if (text) *text = out;
    return int(std::count(out.begin(), out.end(), '\n'));
}

TEST_F(StorageTest, CreatesTheDirectoryAndRoundTripsOneValuePerFile) {
    EXPECT_TRUE(fs::is_directory(root / "docs"));
    json value = {{"level", 3}, {"names", {"a", "b"}}};
    EXPECT_TRUE(storage.save("b.json", value));
    EXPECT_TRUE(storage.save("a.json", 7));
    EXPECT_TRUE(storage.save("a.json", 8));  // replaces
    EXPECT_EQ(storage.load("b.json"), value);
    EXPECT_EQ(storage.readText("a.json"), "8");
    EXPECT_EQ(storage.files(), (std::vector<std::string>{"a.json", "b.json"}));
}

TEST_F(StorageTest, SaveInterruptedBeforeRenameKeepsTheOldValueAndHidesTheTempFile) {
    ASSERT_TRUE(storage.save("lives.json", 5));
    storage.interruptNextSaveBeforeRename();
    EXPECT_FALSE(storage.save("lives.json", 4));
    EXPECT_EQ(entriesOnDisk(), 2u);  // the half-finished save's temp file is really there
    EXPECT_EQ(storage.load("lives.json"), 5);
    EXPECT_EQ(storage.files(), std::vector<std::string>{"lives.json"});

    EXPECT_TRUE(storage.save("lives.json", 3));  // the hook fires once; the next save completes
    EXPECT_EQ(storage.load("lives.json"), 3);
    EXPECT_EQ(entriesOnDisk(), 1u);
}

TEST_F(StorageTest, MissingUnreadableOrInvalidFilesLoadAsNothingWithOneLineNamingThem) {
    writeRaw("cut.json", "{\"x\":");
    writeRaw("huge.json", "1e999");
    writeRaw("empty.json", "");
    writeRaw("trailing.json", "1 2");
    fs::create_directory(root / "docs" / "dir.json");
    for (const char* name : {"missing.json", "cut.json", "huge.json", "empty.json", "trailing.json", "dir.json"}) {
        SCOPED_TRACE(name);
        std::string err;
        EXPECT_EQ(stderrLines([&] { EXPECT_EQ(storage.load(name), std::nullopt); }, &err), 1);
        EXPECT_NE(err.find(name), std::string::npos) << err;
    }
}

TEST_F(StorageTest, UnwritableDirectoryMakesSavesFailWithOneLine) {
    writeRaw("blocker", "x");
    EXPECT_EQ(stderrLines([&] { storage.setDocumentsDir(root / "docs" / "blocker" / "sub"); }), 1);
    EXPECT_EQ(stderrLines([&] { EXPECT_FALSE(storage.save("a.json", 1)); }), 1);
    EXPECT_EQ(stderrLines([&] { EXPECT_EQ(storage.files(), std::vector<std::string>{}); }), 1);
}

TEST_F(StorageTest, RefusesNamesThatAreNotPlainFileNames) {
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../escape.json", "sub/x.json", "/tmp/x.json", ".hidden", std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(stderrLines([&] { EXPECT_FALSE(storage.save(name, 1)); }), 1);
        EXPECT_EQ(stderrLines([&] { EXPECT_EQ(storage.load(name), std::nullopt); }), 1);
    }
    EXPECT_FALSE(fs::exists(root / "escape.json"));
    EXPECT_EQ(entriesOnDisk(), 0u);
}

TEST_F(StorageTest, RefusesValuesJsonCannotEncode) {
    for (json value : {json(NAN), json({1.0, INFINITY}), json(std::string("\xff"))}) {
        EXPECT_EQ(stderrLines([&] { EXPECT_FALSE(storage.save("bad.json", value)); }), 1);
    }
    EXPECT_EQ(entriesOnDisk(), 0u);
}

TEST_F(StorageTest, ReadSavedNumberFollowsTheSavedValueConvention) {
    struct Case {
        const char* text;  // nullptr: no file
        Status status;
        double value;
        int stderrLines;
    };
    const Case cases[] = {
        {"3", Status::Number, 3, 0},           {"-2.5", Status::Number, -2.5, 0},
        {"[]", Status::NotSet, 0, 0},          {"{}", Status::NotSet, 0, 0},
        {"[1]", Status::NotSet, 0, 0},         {"{\"a\":1}", Status::NotSet, 0, 0},  // any table means not set
        {"\"text\"", Status::Invalid, 0, 1},   {"true", Status::Invalid, 0, 1},
        {"null", Status::Invalid, 0, 1},       {"", Status::Missing, 0, 1},
        {"1e999", Status::Missing, 0, 1},      {nullptr, Status::Missing, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        fs::remove(root / "docs" / "v.json");
        if (c.text) writeRaw("v.json", c.text);
        SavedNumber n;
        EXPECT_EQ(stderrLines([&] { n = readSavedNumber(storage, "v.json"); }), c.stderrLines);
        EXPECT_EQ(n.status, c.status);
        EXPECT_EQ(n.value, c.value);
    }
}

TEST_F(StorageTest, WriteSavedNumberWritesBareNumbersOrAnEmptyTable) {
    EXPECT_TRUE(writeSavedNumber(storage, "n.json", 12));
    EXPECT_EQ(storage.readText("n.json"), "12");
    EXPECT_TRUE(writeSavedNumber(storage, "n.json", 0.25));
    EXPECT_EQ(readSavedNumber(storage, "n.json").value, 0.25);
    EXPECT_TRUE(writeSavedNumber(storage, "n.json", std::nullopt));
    EXPECT_EQ(storage.readText("n.json"), "[]");
    EXPECT_EQ(readSavedNumber(storage, "n.json").status, Status::NotSet);
    EXPECT_EQ(stderrLines([&] { EXPECT_FALSE(writeSavedNumber(storage, "n.json", NAN)); }), 1);
    EXPECT_EQ(storage.readText("n.json"), "[]");
}

}  // namespace
}  // namespace vx
