// Every floor of the table is built from its own file and named parts only:
// no source in the floor folders calls another floor's record function or the
// catalogue that hands out every floor's record, the only ways to take
// another floor's objects, points or frame. So editing one floor changes that
// floor alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/floors/floor_table.h"

namespace {

// The folders scanned, from the top of the source tree.
const std::vector<std::string> kFloorFolders{"game/floors/Levels", "game/floors/LevelDec"};

const std::set<std::string>& floorNames() {
#define VX_FLOOR_NAME(floor) #floor,
    static const std::set<std::string> names{VX_CLIMB_FLOORS(VX_FLOOR_NAME) VX_DESCEND_FLOORS(VX_FLOOR_NAME)};
#undef VX_FLOOR_NAME
    return names;
}

std::string withoutComments(const std::string& source) {
    static const std::regex comment(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    return std::regex_replace(source, comment, " ");
}

// The record functions a source calls or names, in order, other than its own
// floor's (`ownFloor`, empty for a file that is no floor's).
std::vector<std::string> recordsTaken(const std::string& source, const std::string& ownFloor) {
    static const std::regex call(R"(\b(\w+)Record(s?)\b)");
    const std::string code = withoutComments(source);
    std::vector<std::string> taken;
    for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
        const std::string floor = (*it)[1].str(), plural = (*it)[2].str();
        const bool otherFloor = plural.empty() && floorNames().contains(floor) && floor != ownFloor;
        const bool catalogue = floor == "level" || floor == "sharedLevel";
        if (otherFloor || catalogue) taken.push_back(floor + "Record" + plural);
    }
    return taken;
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FloorFiles, TakeNothingFromAnotherFloor) {
    const char* top = std::getenv("VX_SOURCE_DIR");
    ASSERT_NE(top, nullptr) << "VX_SOURCE_DIR names the top of the source tree";
    for (const std::string& folder : kFloorFolders) {
        const std::filesystem::path dir = std::filesystem::path(top) / folder;
        ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
        int floorFiles = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::filesystem::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            const std::string stem = path.stem().string();
            const std::string ownFloor = floorNames().contains(stem) ? stem : "";
            if (!ownFloor.empty()) ++floorFiles;
            EXPECT_EQ(recordsTaken(readAll(path), ownFloor), std::vector<std::string>{})
                << folder << "/" << path.filename().string();
        }
        EXPECT_GT(floorFiles, 0) << folder << " holds no floor's file";
    }
}

struct ScanCase {
    const char* what;
    std::string source, ownFloor;
    std::vector<std::string> taken;
};
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.what; }

class FloorFileScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(FloorFileScan, FindsWhatAFloorTakes) {
    EXPECT_EQ(recordsTaken(GetParam().source, GetParam().ownFloor), GetParam().taken);
}

// Each source is a piece of a floor file, ownFloor the floor it writes.
INSTANTIATE_TEST_SUITE_P(
    Sources, FloorFileScan,
    ::testing::Values(
        ScanCase{"its own definition", "LevelRecord Level42Record() { return climbLevel(42); }", "Level42", {}},
        ScanCase{"begun from another", "LevelRecord floor42 = Level41Record();", "Level42", {"Level41Record"}},
        ScanCase{"objects of another", "objectsOf(Level33Record (), {\"lava\"})", "Level23Dec", {"Level33Record"}},
        ScanCase{"a name inside its own", "Level11Record() { Level1Record(); }", "Level11", {"Level1Record"}},
        ScanCase{"a part made of a floor", "auto steps() { return Level5Record().objects; }", "", {"Level5Record"}},
        ScanCase{"the catalogue", "levelRecord(name); levelRecords();", "Level42", {"levelRecord", "levelRecords"}},
        ScanCase{"the catalogue's shared record",
                 "sharedLevelRecord(\"Levels.Level41\")->objects",
                 "Level42",
                 {"sharedLevelRecord"}},
        ScanCase{"another floor's function kept to call later",
                 "auto other = &Level41Record;",
                 "Level42",
                 {"Level41Record"}},
        ScanCase{"the record type", "LevelRecord r = climbLevel(42);", "Level42", {}},
        ScanCase{"a floor in a comment", "// as Level41Record() has it\n/* Level40Record() */", "Level42", {}},
        ScanCase{"a name that is no floor", "MechanicRecord(r);", "Level3", {}}));

}  // namespace
