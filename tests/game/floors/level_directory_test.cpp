// What the level scenes' records hold of their floors: name, label, unlock
// number, gate delay, music fade, reveal, module head and world.
#include <gtest/gtest.h>

#include "game/floors/level_catalog.h"
#include "game/floors/level_names.h"
#include "game/floors/level_record.h"
#include "game/floors/level_scene.h"

namespace {

using game::LevelRecord;

// The tables below fill this by position, so a field moved or added here shifts every row. An
// empty unlock means the floor stores no progress number, and an empty revealTowardY means the
// white box shrinks where it is.
struct Expected {
    std::string scene, label;
    float labelSize, labelX;
    std::optional<int> unlock;
    double gateDelayMs;
    bool fadesMusic;
    std::optional<float> revealTowardY;
    bool unloadsLevelChanger2;
    int paletteIndex;
};

// Uses EXPECT throughout, so one run reports every field that differs, and the trace says which
// scene the row belongs to.
void expectRecord(const LevelRecord& r, const Expected& e) {
    SCOPED_TRACE(e.scene);
    EXPECT_EQ(r.sceneName, e.scene);
    EXPECT_EQ(r.label.text, e.label);
    EXPECT_EQ(r.label.size, e.labelSize);
    EXPECT_EQ(r.label.x, e.labelX);
    EXPECT_EQ(r.unlockNumber, e.unlock);
    EXPECT_EQ(r.gateDelayMs, e.gateDelayMs);
    EXPECT_EQ(r.musicFadeAtExit, e.fadesMusic);
    EXPECT_EQ(r.revealTowardY, e.revealTowardY);
    EXPECT_EQ(r.unloadsLevelChanger2, e.unloadsLevelChanger2);
    EXPECT_EQ(r.paletteIndex, e.paletteIndex);
}

TEST(ClimbLevelRecords, HoldTheirFloorsFacts) {
    // Scene n bears the label "Floor n+1" and unlocks n+1, as 9 gives "Floor 10" and 10, up to 49,
    // which has neither number. The rows stand in pairs where the palette changes, such as 9 and
    // 10: the floor before the change fades the music. Within the fifth palette it is 48 that
    // fades it, the last floor before the top.
    const std::vector<std::pair<int, Expected>> cases{
        {0, {"ClimbStart", "Floor 1", 35, 160, 1, 2000, false, std::nullopt, false, 1}},
        {1, {"Levels.Level1", "Floor 2", 35, 160, 2, 1000, false, 500, false, 1}},
        {9, {"Levels.Level9", "Floor 10", 35, 160, 10, 1000, true, 500, false, 1}},
        {10, {"Levels.Level10", "Floor 11", 35, 160, 11, 1000, false, 500, false, 2}},
        {19, {"Levels.Level19", "Floor 20", 35, 160, 20, 1000, true, 500, false, 2}},
        {20, {"Levels.Level20", "Floor 21", 35, 160, 21, 1000, false, 500, false, 3}},
        {29, {"Levels.Level29", "Floor 30", 35, 160, 30, 1000, true, 500, false, 3}},
        {30, {"Levels.Level30", "Floor 31", 35, 160, 31, 1000, false, 500, false, 4}},
        {39, {"Levels.Level39", "Floor 40", 35, 160, 40, 1000, true, 500, false, 4}},
        {40, {"Levels.Level40", "Floor 41", 35, 160, 41, 1000, false, 500, false, 5}},
        {42, {"Levels.Level42", "Floor 43", 35, 160, 43, 2000, false, 500, false, 5}},
        {48, {"Levels.Level48", "Floor 49", 35, 160, 49, 1000, true, 500, false, 5}},
        {49, {"Levels.Level49", "Top Floor", 35, 160, std::nullopt, 1000, false, 500, false, 5}},
    };
    // value() throws if the lookup comes back empty, so a scene name without a record fails the
    // test instead of being read.
    for (const auto& [n, e] : cases) expectRecord(game::levelRecord(game::climbSceneName(n)).value(), e);
}

TEST(DescendLevelRecords, HoldTheirFloorsFacts) {
    // Going down, scene n bears "Floor 1-n" and unlocks n itself: 12 gives "Floor -11" and 12. The
    // rows also hold where the form changes: the palette between 11 and 12, the reveal's direction
    // by 22, and the unlock number and the unloading of levelChanger2 between 22 and 23.
    const std::vector<std::pair<int, Expected>> cases{
        {1, {"LevelDec.Level1Dec", "Floor 0", 35, 160, 1, 1000, false, 0, true, 1}},
        {11, {"LevelDec.Level11Dec", "Floor -10", 35, 160, 11, 1000, true, 0, true, 1}},
        {12, {"LevelDec.Level12Dec", "Floor -11", 35, 160, 12, 1000, false, 0, true, 6}},
        {19, {"LevelDec.Level19Dec", "Floor -18", 35, 160, 19, 1000, false, 0, true, 6}},
        {20, {"LevelDec.Level20Dec", "Floor -19", 35, 160, 20, 2000, false, 0, true, 6}},
        {22, {"LevelDec.Level22Dec", "Floor -21", 33, 160, 22, 2000, false, 500, true, 6}},
        {23, {"LevelDec.Level23Dec", "Bottom floor", 30, 162, std::nullopt, 1000, false, 500, false, 6}},
        {24, {"LevelDec.Level24Dec", "Bottom", 35, 160, std::nullopt, 1000, false, 500, false, 6}},
    };
    for (const auto& [n, e] : cases) expectRecord(game::levelRecord(game::descendSceneName(n)).value(), e);
}

TEST(LevelModuleHead, UnloadsTheScenesOfItsForm) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(game::unloadedAtLoad(game::climbLevel(5)), (Names{"menuLoad", "levelChanger"}));
    // Floors 22 and 23 lie on either side of the unloadsLevelChanger2 flag, which alone adds the
    // third name. The order of the names is compared as well.
    EXPECT_EQ(game::unloadedAtLoad(game::descendLevel(22)), (Names{"menuLoad", "levelChanger", "levelChanger2"}));
    EXPECT_EQ(game::unloadedAtLoad(game::descendLevel(23)), (Names{"menuLoad", "levelChanger"}));
}

TEST(LevelNames, ReachableScenesRunFromClimbStartToTheBottomFloor) {
    const std::vector<std::string> names = game::reachableLevelSceneNames();
    // The climb fills places 0 to 49 and the descent 50 to 72, so descend scene n stands at 49 +
    // n. The list ends with Level23Dec, although Level24Dec has a record too. An ASSERT, because
    // the lines after it index into the list.
    ASSERT_EQ(names.size(), 50u + 23u);
    EXPECT_EQ(names.front(), "ClimbStart");
    EXPECT_EQ(names[1], "Levels.Level1");
    EXPECT_EQ(names[49], "Levels.Level49");
    EXPECT_EQ(names[50], "LevelDec.Level1Dec");
    EXPECT_EQ(names.back(), "LevelDec.Level23Dec");
}

}  // namespace
