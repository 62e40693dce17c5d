// The fire world's records "Floor 31" to "Floor 40", row by row in drawing
// order (kind, size and centre of every level object, the diamond), and their
// headers: label, start and respawn points, gate, the square's slot, wall mode
// and tower frame order, the orange palette and the music fade at the world's
// last exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/floors/floor_table.h"
#include "tests/game/floors/record_rows.h"
#include "tests/game/floors/scene_case_name.h"

namespace {

using floortest::Row;
using namespace floortest::rowKinds;
using namespace gametest::palettes;
using vx::Vec2;

// Compares the fire world's ten floor records with values written out by hand, as plain data and
// without running a scene. A RecordCase pairs the function that builds a record with what it
// should contain, and FireRecord runs two tests on it: one takes the object list row by row, the
// other the header. What differs between floors is held in the case, while what the ten floors
// share stands as constants in the header test. A deliberate change to a floor therefore needs the
// same change in its case here.
struct RecordCase {
    // Serves as the expected sceneName and also labels the case in test names and failure
    // messages, so it must be unique in the table. Its number is one less than the label's:
    // "Levels.Level30" is "Floor 31".
    std::string scene;
    // Holds the function and not a finished record, so the record is built inside the test that
    // checks it and each test gets a fresh one. It must not be null, since both tests call it
    // without asking.
    game::LevelRecord (*record)();
    // Filled by position: label, start point, respawn point, gate. The start and respawn points
    // may differ, as on Floor 34 with {285, 500} and {265, 490}, or agree, as on Floor 32. The
    // gate point lies midway between the two upright gate rows: on Floor 31 these stand at x 45
    // and 25, which gives 35.
    floortest::Places places;
    // Where a name is given it is that of an entry in rows; "lava" is the first row in the cases
    // that use it. Renaming that row means changing this value as well.
    std::string playerAfter;
    // Normal on Floors 31, 32 and 34 and Deadly on the other seven. The mode cannot be read off
    // the rows, because the tower's own walls are not listed there.
    game::WallMode wallMode;
    // In this table it is true exactly where the walls are Deadly, yet it is kept as a value of
    // its own: the building world's records set it by level number, so one does not follow from
    // the other.
    bool roofAfterWalls;
    // A row gives name, kind, size and centre, in that order. Size and centre are both pairs of
    // numbers, so swapping them still compiles and only shows as a failing comparison. Floor 31's
    // lava, {240, 10} at {135, 495}, covers x 15 to 255 and y 490 to 500.
    std::vector<Row> rows;
};
// Found by googletest through the argument's type, so it belongs in the same namespace as
// RecordCase. Without it a failure would print the raw bytes of the struct instead of the scene.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.scene; }

// Derives from googletest's plain parameter class and not from a floor fixture, so no engine is
// set up. Two tests over ten cases make twenty runs, each with its own fixture object.
class FireRecord : public ::testing::TestWithParam<RecordCase> {};

// The order of the rows counts as much as their numbers, because objects are drawn in list order
// and a later one covers an earlier one. Moving an entry in a record is a visible change even when
// its size and centre stay the same.
TEST_P(FireRecord, ListsItsObjectsInDrawingOrderWithTheirKindsSizesAndCentres) {
    // The whole record is handed over, not just its object list, since the rows end with the
    // diamond coin1, which belongs to the expected order too. The temporary record lives until the
    // call returns, so it needs no variable of its own.
    floortest::expectRows(GetParam().record(), GetParam().rows);
}

// Uses EXPECT checks in its body, so one run reports each header field that is off instead of
// stopping at the first.
TEST_P(FireRecord, HeaderFollowsItsFloor) {
    // A reference is enough, as googletest keeps the parameter alive for the whole test.
    const RecordCase& c = GetParam();
    // Builds the record once and keeps it, so the checks below look at the same object instead of
    // calling the function again for each field.
    const game::LevelRecord r = c.record();
    // Ties the function to the scene: a case that paired Level31Record with "Levels.Level30" would
    // fail here, even if its other header values happened to match.
    EXPECT_EQ(r.sceneName, c.scene);
    // The ten floors are climb floors, so the mode is a constant here and has no field in
    // RecordCase.
    EXPECT_EQ(r.mode, game::LevelMode::Climb);
    // Checks the label and the points of the case together. The label matters again below, where
    // it decides which floor must fade the music.
    floortest::expectPlaces(r, c.places);
    // The gate stores this number as the new progress, and it must be the next floor's: a record
    // with levelNumber 30 has to unlock 31. Written as a relation, it needs no extra value in the
    // table.
    EXPECT_EQ(r.unlockNumber, r.levelNumber + 1);
    // One second on each floor of this world. The building world has a floor with a longer delay,
    // so should a fire floor get its own, this constant has to move into RecordCase.
    EXPECT_EQ(r.gateDelayMs, 1000);
    // The comparison gives the expected value: true for the case labelled "Floor 40", false for
    // the nine others. It depends on the exact spelling, so rewording that label in the table also
    // changes what is expected here.
    EXPECT_EQ(r.musicFadeAtExit, c.places.label == "Floor 40") << "only the world's last exit";
    // The building world's records carry 5 in this field; the ten fire floors share 4.
    EXPECT_EQ(r.paletteIndex, 4);
    // The index and the colours are separate fields of the record, so both are checked: a right
    // index beside wrong colours would otherwise go unnoticed. kOrange comes from the tests' own
    // palettes namespace.
    EXPECT_EQ(r.palette.background, kOrange.background);
    // This is the colour the ground takes in play, and the left wall too as long as the walls are
    // not deadly.
    EXPECT_EQ(r.palette.structure, kOrange.structure);
    // The same on each floor, wherever the square starts: Floors 32 and 33 start at y 445 and
    // still expect 500. The value is exact in a float, so plain equality is enough.
    EXPECT_EQ(r.revealTowardY, 500.f);
    // Compared as text with the name in the case, so it has to match the spelling of the row it
    // refers to.
    EXPECT_EQ(r.playerAfter, c.playerAfter);
    // The mode also decides a colour in play: deadly walls are shown in the lava's red, normal
    // ones in the structure colour.
    EXPECT_EQ(r.wallMode, c.wallMode);
    // Read from the case because the fire floors differ in it; Floor 31 expects false and Floor 33
    // true.
    EXPECT_EQ(r.towerFrame.roofAfterWalls, c.roofAfterWalls);
    // False throughout this world, so it is fixed here. A floor that needs the other setting needs
    // a new field in RecordCase first.
    EXPECT_FALSE(r.towerFrame.rightWallHigh);
    // Also the same for the ten floors, and therefore a constant like the one above.
    EXPECT_FALSE(r.unloadsLevelChanger2);
}

// Cases are brace-initialised by position, so their values must keep the order of the fields in
// RecordCase. Centres may lie outside the tower to leave only a ledge in view: Floor 31's
// platform1 is 250 wide at x -70 and reaches from -195 to 55. A row ending in U is the thin strip
// belonging to the platform above it. That platform is 10 high at y 95, so it ends at y 100, and
// its strip is centred at 101. Moving a platform thus means moving its strip row as well.
INSTANTIATE_TEST_SUITE_P(
    FloorsThirtyOneToForty, FireRecord,
    ::testing::Values(
        RecordCase{"Levels.Level30",
                   game::Level30Record,
                   {"Floor 31", {280, 500}, {280, 490}, Vec2{35, 70}},
                   "lava",
                   game::WallMode::Normal,
                   false,
                   {
                       {"lava", Lava, {240, 10}, {135, 495}},
                       {"spike2", Spike, {10, 3}, {300, 50}},
                       {"spike3", Spike, {10, 3}, {300, 80}},
                       {"spike4", Spike, {30, 3}, {260, 145}},
                       {"spike5", Spike, {10, 3}, {300, 250}},
                       {"spike6", Spike, {10, 3}, {270, 350}},
                       {"spike7", Spike, {10, 3}, {170, 244}},
                       {"spike8", Spike, {10, 3}, {170, 350}},
                       {"spike9", Spike, {10, 3}, {150, 350}},
                       {"spike10", Spike, {10, 3}, {150, 244}},
                       {"spike11", Spike, {3, 10}, {157, 237}},
                       {"spike12", Spike, {3, 10}, {163, 237}},
                       {"spike13", Spike, {3, 10}, {257, 137}},
                       {"spike14", Spike, {3, 10}, {263, 137}},
                       {"platform1", Platform, {250, 10}, {-70, 95}},
                       {"platform1U", Strip, {250, 1}, {-70, 101}},
                       {"platform2", Platform, {10, 400}, {260, 340}},
                       {"platform3", Platform, {10, 400}, {160, 440}},
                       {"platform4", Platform, {40, 10}, {100, 120}},
                       {"platform4U", Strip, {40, 1}, {100, 126}},
                       {"gate", Gate, {10, 40}, {45, 70}},
                       {"gate2", Gate, {10, 40}, {25, 70}},
                       {"gate3", Gate, {40, 10}, {35, 60}},
                       {"coin1", Diamond, {5, 5}, {130, 440}},
                   }},
        RecordCase{"Levels.Level31",
                   game::Level31Record,
                   {"Floor 32", {30, 445}, {30, 445}, Vec2{280, 70}},
                   "lava",
                   game::WallMode::Normal,
                   false,
                   {
                       {"lava", Lava, {240, 10}, {135, 495}},          {"spike4", Spike, {30, 3}, {260, 145}},
                       {"spike5", Spike, {10, 3}, {300, 250}},         {"spike6", Spike, {10, 3}, {270, 350}},
                       {"spike7", Spike, {10, 3}, {170, 244}},         {"spike8", Spike, {10, 3}, {170, 350}},
                       {"spike9", Spike, {10, 3}, {150, 350}},         {"button", Button, {20, 20}, {285, 490}},
                       {"spike10", Spike, {10, 3}, {150, 244}},        {"spike11", Spike, {3, 10}, {157, 237}},
                       {"spike12", Spike, {3, 10}, {163, 237}},        {"spike13", Spike, {3, 10}, {257, 137}},
                       {"spike14", Spike, {3, 10}, {263, 137}},        {"platform1", Platform, {250, 10}, {340, 95}},
                       {"platform1U", Strip, {250, 1}, {340, 101}},    {"platform2", Platform, {10, 400}, {260, 340}},
                       {"platform3", Platform, {10, 400}, {160, 440}}, {"platform4", Platform, {70, 10}, {30, 450}},
                       {"platform4U", Strip, {70, 1}, {30, 456}},      {"platform5", Platform, {70, 10}, {120, -100}},
                       {"platform5U", Strip, {70, 1}, {120, -106}},    {"gate", Gate, {10, 40}, {270, 70}},
                       {"gate2", Gate, {10, 40}, {290, 70}},           {"gate3", Gate, {40, 10}, {280, 60}},
                       {"coin1", Diamond, {5, 5}, {230, 440}},
                   }},
        RecordCase{"Levels.Level32",
                   game::Level32Record,
                   {"Floor 33", {30, 445}, {30, 445}, Vec2{280, 70}},
                   "lava",
                   game::WallMode::Deadly,
                   true,
                   {
                       {"lava", Lava, {340, 10}, {165, 495}},
                       {"spike4", Spike, {3, 10}, {140, 292}},
                       {"platform1", Platform, {250, 10}, {340, 95}},
                       {"platform1U", Strip, {250, 1}, {340, 101}},
                       {"platform2", Platform, {10, 10}, {260, 340}},
                       {"platform2U", Strip, {10, 1}, {260, 346}},
                       {"platform3", Platform, {10, 10}, {160, 430}},
                       {"platform3U", Strip, {10, 1}, {160, 436}},
                       {"platform4", Platform, {70, 10}, {30, 450}},
                       {"platform4U", Strip, {70, 1}, {30, 456}},
                       {"platform5", Platform, {10, 10}, {200, 370}},
                       {"platform5U", Strip, {10, 1}, {200, 376}},
                       {"platform6", Platform, {10, 10}, {200, 300}},
                       {"platform6U", Strip, {10, 1}, {200, 306}},
                       {"platform7", Platform, {14, 10}, {140, 300}},
                       {"platform7U", Strip, {14, 1}, {140, 306}},
                       {"platform8", Platform, {10, 10}, {60, 250}},
                       {"platform8U", Strip, {10, 1}, {60, 256}},
                       {"platform9", Platform, {10, 10}, {120, 190}},
                       {"platform9U", Strip, {10, 1}, {120, 196}},
                       {"platform10", Platform, {10, 10}, {190, 140}},
                       {"platform10U", Strip, {10, 1}, {190, 146}},
                       {"gate", Gate, {10, 40}, {270, 70}},
                       {"gate2", Gate, {10, 40}, {290, 70}},
                       {"gate3", Gate, {40, 10}, {280, 60}},
                       {"coin1", Diamond, {5, 5}, {230, 300}},
                   }},
        RecordCase{"Levels.Level33",
                   game::Level33Record,
                   {"Floor 34", {285, 500}, {265, 490}, Vec2{270, 25}},
                   "",
                   game::WallMode::Normal,
                   false,
                   {
                       {"platform1", Platform, {250, 10}, {200, 50}},
                       {"platform1U", Strip, {250, 1}, {200, 56}},
                       {"platform2", Platform, {250, 10}, {200, 450}},
                       {"platform2U", Strip, {250, 1}, {200, 456}},
                       {"platform3", Platform, {250, 10}, {120, 400}},
                       {"platform3U", Strip, {250, 1}, {120, 406}},
                       {"platform4", Platform, {250, 10}, {200, 350}},
                       {"platform4U", Strip, {250, 1}, {200, 356}},
                       {"platform5", Platform, {250, 10}, {120, 300}},
                       {"platform5U", Strip, {250, 1}, {120, 306}},
                       {"platform6", Platform, {250, 10}, {200, 250}},
                       {"platform6U", Strip, {250, 1}, {200, 256}},
                       {"platform7", Platform, {250, 10}, {120, 200}},
                       {"platform7U", Strip, {250, 1}, {120, 206}},
                       {"platform8", Platform, {250, 10}, {200, 150}},
                       {"platform8U", Strip, {250, 1}, {200, 156}},
                       {"platform9", Platform, {250, 10}, {120, 100}},
                       {"platform9U", Strip, {250, 1}, {120, 106}},
                       {"gate", Gate, {10, 40}, {280, 25}},
                       {"gate2", Gate, {10, 40}, {260, 25}},
                       {"gate3", Gate, {40, 10}, {270, 15}},
                       {"spike2", Spike, {3, 10}, {90, 440}},
                       {"spike3", Spike, {3, 10}, {150, 440}},
                       {"spike4", Spike, {3, 10}, {210, 440}},
                       {"lava", Lava, {10, 10}, {165, 390}},
                       {"lava2", Lava, {10, 10}, {165, 340}},
                       {"lava3", Lava, {10, 10}, {165, 290}},
                       {"lava4", Lava, {10, 10}, {165, 240}},
                       {"lava5", Lava, {10, 10}, {165, 190}},
                       {"lava6", Lava, {10, 10}, {165, 140}},
                       {"lava7", Lava, {10, 10}, {165, 90}},
                       {"coin1", Diamond, {5, 5}, {160, 260}},
                   }},
        RecordCase{"Levels.Level34",
                   game::Level34Record,
                   {"Floor 35", {285, 500}, {265, 490}, Vec2{270, 25}},
                   "",
                   game::WallMode::Deadly,
                   true,
                   {
                       {"platform1", Platform, {250, 10}, {200, 50}},
                       {"platform1U", Strip, {250, 1}, {200, 56}},
                       {"platform2", Platform, {20, 10}, {210, 450}},
                       {"platform2U", Strip, {20, 1}, {210, 456}},
                       {"platform3", Platform, {20, 10}, {140, 415}},
                       {"platform3U", Strip, {20, 1}, {140, 421}},
                       {"platform33", Platform, {20, 10}, {50, 415}},
                       {"platform33U", Strip, {20, 1}, {50, 421}},
                       {"platform4", Platform, {250, 10}, {200, 350}},
                       {"platform4U", Strip, {250, 1}, {200, 356}},
                       {"platform5", Platform, {250, 10}, {120, 300}},
                       {"platform5U", Strip, {250, 1}, {120, 306}},
                       {"platform6", Platform, {250, 10}, {200, 250}},
                       {"platform6U", Strip, {250, 1}, {200, 256}},
                       {"platform7", Platform, {250, 10}, {120, 200}},
                       {"platform7U", Strip, {250, 1}, {120, 206}},
                       {"platform8", Platform, {250, 10}, {200, 150}},
                       {"platform8U", Strip, {250, 1}, {200, 156}},
                       {"platform9", Platform, {250, 10}, {120, 100}},
                       {"platform9U", Strip, {250, 1}, {120, 106}},
                       {"gate", Gate, {10, 40}, {280, 25}},
                       {"gate2", Gate, {10, 40}, {260, 25}},
                       {"gate3", Gate, {40, 10}, {270, 15}},
                       {"spike2", Spike, {3, 10}, {210, 440}},
                       {"spike3", Spike, {3, 10}, {140, 406}},
                       {"spike4", Spike, {3, 10}, {50, 406}},
                       {"lava", Lava, {10, 10}, {165, 340}},
                       {"lava2", Lava, {10, 10}, {165, 340}},
                       {"lava4", Lava, {10, 10}, {165, 240}},
                       {"lava5", Lava, {10, 10}, {165, 190}},
                       {"lava6", Lava, {10, 10}, {165, 140}},
                       {"lava7", Lava, {10, 10}, {165, 90}},
                       {"coin1", Diamond, {5, 5}, {160, 260}},
                   }},
        RecordCase{"Levels.Level35",
                   game::Level35Record,
                   {"Floor 36", {55, 500}, {55, 490}, Vec2{270, 25}},
                   "",
                   game::WallMode::Deadly,
                   true,
                   {
                       {"platform1", Platform, {250, 10}, {320, 50}}, {"platform1U", Strip, {250, 1}, {320, 56}},
                       {"platform2", Platform, {10, 50}, {200, 450}}, {"platform3", Platform, {10, 50}, {120, 415}},
                       {"platform4", Platform, {10, 50}, {200, 350}}, {"platform5", Platform, {10, 50}, {120, 300}},
                       {"platform6", Platform, {10, 50}, {200, 250}}, {"platform7", Platform, {10, 50}, {120, 200}},
                       {"platform8", Platform, {10, 50}, {200, 150}}, {"platform9", Platform, {10, 50}, {120, 100}},
                       {"gate", Gate, {10, 40}, {280, 25}},           {"gate2", Gate, {10, 40}, {260, 25}},
                       {"gate3", Gate, {40, 10}, {270, 15}},          {"lava", Lava, {10, 10}, {120, 330}},
                       {"lava2", Lava, {10, 10}, {120, 440}},         {"lava3", Lava, {10, 10}, {200, 480}},
                       {"lava4", Lava, {10, 10}, {120, 230}},         {"lava5", Lava, {10, 10}, {120, 130}},
                       {"lava6", Lava, {10, 10}, {200, 370}},         {"lava7", Lava, {10, 10}, {200, 270}},
                       {"lava8", Lava, {10, 10}, {200, 170}},         {"coin1", Diamond, {5, 5}, {160, 260}},
                   }},
        RecordCase{"Levels.Level36",
                   game::Level36Record,
                   {"Floor 37", {35, 500}, {35, 490}, Vec2{270, 25}},
                   "",
                   game::WallMode::Deadly,
                   true,
                   {
                       {"platform1", Platform, {250, 10}, {320, 50}},
                       {"platform1U", Strip, {250, 1}, {320, 56}},
                       {"platform2", Platform, {10, 150}, {70, 450}},
                       {"platform3", Platform, {10, 150}, {120, 300}},
                       {"platform4", Platform, {10, 150}, {180, 160}},
                       {"gate", Gate, {10, 40}, {280, 25}},
                       {"gate2", Gate, {10, 40}, {260, 25}},
                       {"gate3", Gate, {40, 10}, {270, 15}},
                       {"lava", Lava, {10, 10}, {70, 370}},
                       {"lava2", Lava, {10, 10}, {120, 380}},
                       {"lava3", Lava, {10, 10}, {120, 230}},
                       {"lava4", Lava, {10, 10}, {180, 240}},
                       {"lava5", Lava, {10, 10}, {180, 80}},
                       {"coin1", Diamond, {5, 5}, {160, 260}},
                   }},
        RecordCase{"Levels.Level37",
                   game::Level37Record,
                   {"Floor 38", {55, 500}, {55, 490}, Vec2{50, 25}},
                   "",
                   game::WallMode::Deadly,
                   true,
                   {
                       {"platform1", Platform, {250, 10}, {-30, 50}},
                       {"platform1U", Strip, {250, 1}, {-30, 56}},
                       {"platform2", Platform, {10, 130}, {160, 450}},
                       {"platform3", Platform, {10, 130}, {160, 290}},
                       {"platform4", Platform, {10, 130}, {160, 130}},
                       {"gate", Gate, {10, 40}, {40, 25}},
                       {"gate2", Gate, {10, 40}, {60, 25}},
                       {"gate3", Gate, {40, 10}, {50, 15}},
                       {"lava", Lava, {10, 10}, {160, 360}},
                       {"lava3", Lava, {10, 10}, {160, 200}},
                       {"lava5", Lava, {10, 10}, {160, 70}},
                       {"coin1", Diamond, {5, 5}, {240, 470}},
                   }},
        RecordCase{"Levels.Level38",
                   game::Level38Record,
                   {"Floor 39", {55, 500}, {55, 490}, Vec2{50, 25}},
                   "",
                   game::WallMode::Deadly,
                   true,
                   {
                       {"platform1", Platform, {250, 10}, {-30, 50}},
                       {"platform1U", Strip, {250, 1}, {-30, 56}},
                       {"platform2", Platform, {130, 10}, {160, 450}},
                       {"platform2U", Strip, {130, 1}, {160, 456}},
                       {"platform3", Platform, {100, 10}, {160, 290}},
                       {"platform3U", Strip, {100, 1}, {160, 296}},
                       {"platform4", Platform, {130, 10}, {160, 130}},
                       {"platform4U", Strip, {130, 1}, {160, 136}},
                       {"platform5", Platform, {10, 10}, {260, 330}},
                       {"platform5U", Strip, {10, 1}, {260, 336}},
                       {"platform6", Platform, {10, 10}, {230, 390}},
                       {"platform6U", Strip, {10, 1}, {230, 396}},
                       {"platform7", Platform, {10, 10}, {60, 170}},
                       {"platform7U", Strip, {10, 1}, {60, 176}},
                       {"platform8", Platform, {10, 10}, {100, 230}},
                       {"platform8U", Strip, {10, 1}, {100, 236}},
                       {"platform9", Platform, {10, 10}, {140, 70}},
                       {"platform9U", Strip, {10, 1}, {140, 76}},
                       {"gate", Gate, {10, 40}, {40, 25}},
                       {"gate2", Gate, {10, 40}, {60, 25}},
                       {"gate3", Gate, {40, 10}, {50, 15}},
                       {"lava", Lava, {300, 10}, {-160, 360}},
                       {"lava2", Lava, {300, 10}, {460, 360}},
                       {"lava3", Lava, {300, 10}, {-160, 200}},
                       {"lava4", Lava, {300, 10}, {460, 200}},
                       {"coin1", Diamond, {5, 5}, {240, 470}},
                   }},
        RecordCase{"Levels.Level39",
                   game::Level39Record,
                   {"Floor 40", {55, 500}, {55, 490}, Vec2{50, 25}},
                   "",
                   game::WallMode::Deadly,
                   true,
                   {
                       {"platform1", Platform, {250, 10}, {-30, 50}},
                       {"platform1U", Strip, {250, 1}, {-30, 56}},
                       {"platform2", Platform, {10, 10}, {160, 450}},
                       {"platform2U", Strip, {10, 1}, {160, 456}},
                       {"platform3", Platform, {10, 10}, {160, 290}},
                       {"platform3U", Strip, {10, 1}, {160, 296}},
                       {"platform4", Platform, {10, 10}, {160, 130}},
                       {"platform4U", Strip, {10, 1}, {160, 136}},
                       {"platform5", Platform, {10, 10}, {160, 330}},
                       {"platform5U", Strip, {10, 1}, {160, 336}},
                       {"platform6", Platform, {10, 10}, {160, 390}},
                       {"platform6U", Strip, {10, 1}, {160, 396}},
                       {"platform7", Platform, {10, 10}, {160, 170}},
                       {"platform7U", Strip, {10, 1}, {160, 176}},
                       {"platform8", Platform, {10, 10}, {160, 230}},
                       {"platform8U", Strip, {10, 1}, {160, 236}},
                       {"platform9", Platform, {10, 10}, {160, 70}},
                       {"platform9U", Strip, {10, 1}, {160, 76}},
                       {"gate", Gate, {10, 40}, {40, 25}},
                       {"gate2", Gate, {10, 40}, {60, 25}},
                       {"gate3", Gate, {40, 10}, {50, 15}},
                       {"lava", Lava, {300, 10}, {-160, 360}},
                       {"lava2", Lava, {300, 10}, {460, 360}},
                       {"lava5", Lava, {300, 10}, {-160, 280}},
                       {"lava6", Lava, {300, 10}, {460, 280}},
                       {"lava7", Lava, {300, 10}, {-160, 130}},
                       {"lava8", Lava, {300, 10}, {460, 130}},
                       {"coin1", Diamond, {5, 5}, {140, 270}},
                   }}),
    floortest::NamedByScene{});

}  // namespace
