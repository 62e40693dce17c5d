// The descend records from "Floor -11" down, row by row in drawing order:
// kind, size and centre of every level object, the diamond, and the header
// (label, start and respawn points, gate, gate delay, palette, reveal).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/floors/LevelDec/LevelDec.h"
#include "tests/game/floors/recordRows.h"
#include "tests/game/floors/sceneCaseName.h"

namespace {

using floortest::Row;
using namespace floortest::rowKinds;
using namespace floortest::palettes;
using vx::Vec2;

// One row of the case table at the end, filled by position with brace initialisation. The order of
// the fields is therefore part of the table's format: moving or inserting a field means changing
// all thirteen cases. The struct mixes two kinds of expectation: the header values, read by
// HeaderFollowsItsFloor, and the object rows, read by the drawing-order test.
struct RecordCase {
    // Written out by hand next to the function pointer rather than derived from it, so the header
    // test can notice a case that pairs one floor's name with another floor's builder. It is also
    // the text that PrintTo shows.
    std::string scene;
    // A pointer to the builder, not a built record. Each test calls it for itself and gets its own
    // record by value, so nothing one test does to a record can reach another, and the table can
    // be set up without building a single floor.
    game::LevelRecord (*record)();
    // Filled as label, start, respawn, gate, then optional trailing numbers. Start and respawn are
    // separate because they can differ: Level22Dec starts at {45, 30} but respawns at {45, 34}.
    // The gate is an optional, hence Vec2{...} or std::nullopt in the table. Trailing numbers that
    // a case leaves out, as Level24Dec does, take the defaults of the Places type.
    floortest::Places places;
    // Milliseconds, compared only where the record has a gate. Levels 12 to 19 use 1000 and Levels
    // 20 to 22 use 2000. The 0 in the two bottom cases fills the position and is not compared with
    // anything.
    double gateDelayMs;
    // Does double duty: its colours are compared with the record's, and its background also
    // decides which reveal value the header test expects. Changing a case from kRed to kOrange
    // therefore changes two expectations, not one.
    game::WorldPalette palette;
    // Order matters, since the rows stand in drawing order. Names are no running count: Level16Dec
    // goes from platform1 to platform3. Each strip is as wide as its platform and lies just past
    // its edge of greater y, so a moved platform needs its strip row moved too. For a platform 10
    // high that is 6 more: platform1 at y 35 has platform1U at 41. For platform4 of Level19Dec,
    // 280 high at y 170, the edge and the strip are at 170 + 140 = 310.
    std::vector<Row> rows;  // the diamond among them, where the floor has one
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// RecordCase. Without it a failing case would be printed as a dump of the struct's raw bytes,
// since the struct has no stream operator; the scene name alone is enough to find the row in the
// table.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.scene; }

// Empty on purpose: the tests need no set-up or shared state, just GetParam(). The type's name is
// what ties the TEST_P bodies to the INSTANTIATE_TEST_SUITE_P below, so the three places must be
// renamed together.
class DescendRecord : public ::testing::TestWithParam<RecordCase> {};

// Runs once for each case in the table and covers the objects alone; the header fields have their
// own test, so a moved spike and a wrong label show up as separate failures.
TEST_P(DescendRecord, ListsItsObjectsInDrawingOrderWithTheirKindsSizesAndCentres) {
    // The record is a temporary that lives until the end of this full expression, so it outlasts
    // the call whether expectRows takes it by value or by const reference. It must not be kept by
    // reference beyond the call.
    floortest::expectRows(GetParam().record(), GetParam().rows);
}

// Checks the fields outside the object list. Some expectations come from the case (scene, places,
// delay, palette), some are derived from it (unlock number, reveal), and the rest are constants
// shared by all thirteen floors. The checks made here are EXPECT, not ASSERT, so one run reports
// each of them that fails.
TEST_P(DescendRecord, HeaderFollowsItsFloor) {
    // A reference is enough, because GoogleTest keeps the parameter alive for as long as the test
    // runs.
    const RecordCase& c = GetParam();
    // Built once and kept in a local, so all the checks below look at the same record, and the
    // optionals tested in the conditions are the very ones dereferenced afterwards.
    const game::LevelRecord r = c.record();
    // Fails if a case is copied for a new floor and just one of the scene name and the builder is
    // updated, for example "LevelDec.Level13Dec" left beside Level12DecRecord.
    EXPECT_EQ(r.sceneName, c.scene);
    // A constant rather than a case field, since each record in this table is a descend floor. A
    // floor with another mode does not fit this suite without a new field in RecordCase.
    EXPECT_EQ(r.mode, game::LevelMode::Descend);
    // Takes the whole record and not single fields, because the expected values are spread over
    // several of its members. Any check in there that fails is reported under this case's name
    // like the ones made here.
    floortest::expectPlaces(r, c.places);
    // The condition reads the record, not the case. For the bottom floors, whose cases list
    // std::nullopt as the gate, there is no delay worth comparing and the 0 in the table stays
    // unused.
    if (r.gateCentre) {
        // An exact comparison of floating-point values, which is fine here because 1000 and 2000
        // are whole numbers that a double holds without rounding.
        EXPECT_EQ(r.gateDelayMs, c.gateDelayMs);
    }
    // Ties two facts together: a floor has an unlock number exactly when its case lists a gate.
    // Level22Dec has its gate at {70, 470} and must have a number; Level23Dec and Level24Dec list
    // std::nullopt and must have none. Both sides are plain bools, so the streamed text is there
    // to give a failure some meaning; it is printed on failure only.
    EXPECT_EQ(r.unlockNumber.has_value(), c.places.gate.has_value()) << "the exit stores the level number";
    // Guards the dereference below, since reading an empty optional is undefined behaviour. The
    // EXPECT above does not stop the test when it fails, so this check is needed even for floors
    // that should have a number.
    if (r.unlockNumber) {
        // Compares two fields of the same record, as the table has no column for the number. A new
        // floor therefore needs no extra value in its case, but its unlock number has to follow
        // its own level number.
        EXPECT_EQ(*r.unlockNumber, r.levelNumber);
    }
    // The same index is expected with both kRed and kOrange, so it does not tell the two apart.
    // Changing a floor's colours in the table leaves this line as it is.
    EXPECT_EQ(r.paletteIndex, 6);
    // The palette is compared member by member, so a failure says whether the background or the
    // structure colour differs. These two members are the ones this test looks at.
    EXPECT_EQ(r.palette.background, c.palette.background);
    EXPECT_EQ(r.palette.structure, c.palette.structure);
    // The expected value is worked out from the case's palette, not the record's, so a record with
    // wrong colours cannot shift its own expectation. Level21Dec is kRed and expects 0; Level22Dec
    // is kOrange, whose background is not the red one, and expects 500. Any palette with another
    // background would also land on 500, so a third palette needs a look at this line.
    EXPECT_EQ(r.revealTowardY, c.palette.background == kRed.background ? 0.f : 500.f);
    // Holds for the two bottom floors as well, even though they end the descent and have no gate.
    EXPECT_FALSE(r.musicFadeAtExit);
    // Like the mode, one fixed value for all thirteen cases; a floor with other walls would need
    // its own column in the table.
    EXPECT_EQ(r.wallMode, game::WallMode::Normal);
    EXPECT_EQ(r.playerAfter, "") << "the square comes before the box";
}

// A plain TEST beside the parameterised ones, because a Row holds a name, kind, size and centre
// but no text or font size. The row for textP1 in kBottomFloorRows pins its place at {160, 700};
// the wording and the font size are pinned here, for the two records that share those rows.
TEST(BottomFloorRecord, ItsFinaleTextReadsAsTheGameEnds) {
    // Both records are built before the first pass, and the braced list that holds them lives
    // until the loop ends, so the reference stays valid. The elements of such a list must have one
    // common type for the loop to compile.
    for (const game::LevelRecord& r : {game::Level23DecRecord(), game::Level24DecRecord()}) {
        // Both passes run the same checks, so without the trace a failure would not show which of
        // the two records caused it. The trace ends with the loop body, so the second pass does
        // not carry the first one's name.
        SCOPED_TRACE(r.sceneName);
        // ASSERT, because the two checks below make sense for the finale text alone. A failure
        // leaves the whole test, so the second record is then not looked at. The text has to stay
        // the last object drawn, as in the last row of kBottomFloorRows; an object appended after
        // it breaks this test as well as the row test. back() needs a non-empty list.
        ASSERT_EQ(r.objects.back().name, "textP1");
        // Matched character by character, including the space before the first line break and the
        // one after the second. Tidying that whitespace in the record fails here.
        EXPECT_EQ(r.objects.back().text, "Congratulations! \n\n Game Completed!");
        EXPECT_EQ(r.objects.back().fontSize, 30);
    }
}

// The Bottom floor's objects, which "Bottom" repeats under its own label.
const std::vector<Row> kBottomFloorRows{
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
           {"Button223", FinaleButton, {20, 20}, {270, 490}},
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
           {"textP1", FinaleText, {0, 0}, {160, 700}},
};

// Thirteen cases, each run through both TEST_P bodies, so 26 tests. Labels lag the level number by
// one: Level12Dec is "Floor -11". Where there is a gate, its three pieces follow from the centre
// in the header: posts 10 to either side and a crosspiece at y 460. Level19Dec has centre {280,
// 470}, posts at x 270 and 290, crosspiece at {280, 460}; move them together. GoogleTest wants
// unique case names of letters, digits and underscores, so a scene name with its dot cannot serve
// unchanged; NamedByScene supplies the names.
INSTANTIATE_TEST_SUITE_P(
    FloorsMinus11Down, DescendRecord,
    ::testing::Values(
        RecordCase{"LevelDec.Level12Dec", game::Level12DecRecord, {"Floor -11", {275, 30}, {275, 30},
                   Vec2{270, 470}}, 1000, kRed,
                   {
                   {"platform1", Platform, {270, 10}, {180, 35}},
                   {"platform1U", Strip, {270, 1}, {180, 41}},
                   {"platform2", Platform, {40, 420}, {200, 300}},
                   {"gate", Gate, {10, 40}, {260, 470}},
                   {"gate2", Gate, {10, 40}, {280, 470}},
                   {"gate3", Gate, {40, 10}, {270, 460}},
                   {"spike", Spike, {10, 3}, {175, 95}},
                   {"spike2", Spike, {3, 10}, {200, 85}},
                   {"spike3", Spike, {10, 3}, {225, 95}},
                   {"spike4", Spike, {10, 3}, {175, 420}},
                   {"spike5", Spike, {10, 3}, {175, 150}},
                   {"spike6", Spike, {10, 3}, {175, 300}},
                   {"coin1", Diamond, {5, 5}, {290, 60}},
                   }},
        RecordCase{"LevelDec.Level13Dec", game::Level13DecRecord, {"Floor -12", {275, 30}, {275, 30},
                   Vec2{270, 470}}, 1000, kRed,
                   {
                   {"platform1", Platform, {270, 10}, {180, 35}},
                   {"platform1U", Strip, {270, 1}, {180, 41}},
                   {"platform2", Platform, {40, 420}, {200, 600}},
                   {"platform3", Platform, {270, 10}, {130, 75}},
                   {"platform3U", Strip, {270, 1}, {130, 81}},
                   {"platform4", Platform, {270, 10}, {180, 115}},
                   {"platform4U", Strip, {270, 1}, {180, 121}},
                   {"platform5", Platform, {270, 10}, {130, 155}},
                   {"platform5U", Strip, {270, 1}, {130, 161}},
                   {"platform6", Platform, {270, 10}, {180, 195}},
                   {"platform6U", Strip, {270, 1}, {180, 201}},
                   {"platform7", Platform, {270, 10}, {130, 235}},
                   {"platform7U", Strip, {270, 1}, {130, 241}},
                   {"platform8", Platform, {270, 10}, {180, 285}},
                   {"platform8U", Strip, {270, 1}, {180, 291}},
                   {"gate", Gate, {10, 40}, {260, 470}},
                   {"gate2", Gate, {10, 40}, {280, 470}},
                   {"gate3", Gate, {40, 10}, {270, 460}},
                   {"spike", Spike, {3, 10}, {125, 65}},
                   {"spike2", Spike, {3, 10}, {160, 65}},
                   {"spike3", Spike, {3, 10}, {195, 65}},
                   {"spike4", Spike, {3, 10}, {125, 105}},
                   {"spike5", Spike, {3, 10}, {160, 105}},
                   {"spike6", Spike, {3, 10}, {195, 105}},
                   {"spike7", Spike, {3, 10}, {125, 145}},
                   {"spike8", Spike, {3, 10}, {160, 145}},
                   {"spike9", Spike, {3, 10}, {195, 145}},
                   {"spike10", Spike, {3, 10}, {125, 185}},
                   {"spike11", Spike, {3, 10}, {160, 185}},
                   {"spike12", Spike, {3, 10}, {195, 185}},
                   {"spike13", Spike, {3, 10}, {125, 225}},
                   {"spike14", Spike, {3, 10}, {160, 225}},
                   {"spike15", Spike, {3, 10}, {195, 225}},
                   {"spike16", Spike, {10, 3}, {175, 395}},
                   {"coin1", Diamond, {5, 5}, {290, 60}},
                   }},
        RecordCase{"LevelDec.Level14Dec", game::Level14DecRecord, {"Floor -13", {275, 30}, {275, 30},
                   Vec2{270, 470}}, 1000, kRed,
                   {
                   {"platform1", Platform, {270, 10}, {180, 35}},
                   {"platform1U", Strip, {270, 1}, {180, 41}},
                   {"platform2", Platform, {40, 420}, {200, 300}},
                   {"platform3", Platform, {40, 320}, {160, 350}},
                   {"platform4", Platform, {40, 220}, {120, 400}},
                   {"gate", Gate, {10, 40}, {260, 470}},
                   {"gate2", Gate, {10, 40}, {280, 470}},
                   {"gate3", Gate, {40, 10}, {270, 460}},
                   {"spike", Spike, {10, 3}, {175, 95}},
                   {"spike2", Spike, {3, 10}, {200, 85}},
                   {"spike3", Spike, {10, 3}, {225, 95}},
                   {"spike4", Spike, {10, 3}, {95, 420}},
                   {"spike5", Spike, {10, 3}, {135, 195}},
                   {"spike6", Spike, {10, 3}, {95, 300}},
                   {"coin1", Diamond, {5, 5}, {290, 60}},
                   }},
        RecordCase{"LevelDec.Level15Dec", game::Level15DecRecord, {"Floor -14", {275, 30}, {275, 30},
                   Vec2{270, 470}}, 1000, kRed,
                   {
                   {"platform1", Platform, {270, 10}, {180, 35}},
                   {"platform1U", Strip, {270, 1}, {180, 41}},
                   {"platform2", Platform, {40, 420}, {225, 300}},
                   {"platform4", Platform, {40, 220}, {120, 400}},
                   {"gate", Gate, {10, 40}, {260, 470}},
                   {"gate2", Gate, {10, 40}, {280, 470}},
                   {"gate3", Gate, {40, 10}, {270, 460}},
                   {"spike", Spike, {10, 3}, {200, 95}},
                   {"spike2", Spike, {3, 10}, {225, 85}},
                   {"spike3", Spike, {10, 3}, {250, 95}},
                   {"spike4", Spike, {10, 3}, {95, 420}},
                   {"spike5", Spike, {10, 3}, {200, 195}},
                   {"spike6", Spike, {10, 3}, {95, 300}},
                   {"spike7", Spike, {10, 3}, {20, 300}},
                   {"spike8", Spike, {10, 3}, {20, 350}},
                   {"spike9", Spike, {10, 3}, {20, 400}},
                   {"spike10", Spike, {10, 3}, {20, 450}},
                   {"spike11", Spike, {10, 3}, {20, 425}},
                   {"spike12", Spike, {10, 3}, {20, 325}},
                   {"spike13", Spike, {10, 3}, {200, 255}},
                   {"spike14", Spike, {10, 3}, {200, 300}},
                   {"coin1", Diamond, {5, 5}, {20, 380}},
                   }},
        RecordCase{"LevelDec.Level16Dec", game::Level16DecRecord, {"Floor -15", {275, 30}, {275, 30},
                   Vec2{270, 470}}, 1000, kRed,
                   {
                   {"platform1", Platform, {270, 10}, {180, 35}},
                   {"platform1U", Strip, {270, 1}, {180, 41}},
                   {"platform3", Platform, {270, 10}, {130, 75}},
                   {"platform3U", Strip, {270, 1}, {130, 81}},
                   {"platform4", Platform, {270, 10}, {180, 115}},
                   {"platform4U", Strip, {270, 1}, {180, 121}},
                   {"platform5", Platform, {270, 10}, {130, 155}},
                   {"platform5U", Strip, {270, 1}, {130, 161}},
                   {"platform6", Platform, {270, 10}, {180, 195}},
                   {"platform6U", Strip, {270, 1}, {180, 201}},
                   {"platform7", Platform, {270, 10}, {130, 235}},
                   {"platform7U", Strip, {270, 1}, {130, 241}},
                   {"platform8", Platform, {270, 10}, {180, 280}},
                   {"platform8U", Strip, {270, 1}, {180, 286}},
                   {"platform9", Platform, {270, 10}, {130, 330}},
                   {"platform9U", Strip, {270, 1}, {130, 336}},
                   {"platform10", Platform, {270, 10}, {180, 380}},
                   {"platform10U", Strip, {270, 1}, {180, 386}},
                   {"gate", Gate, {10, 40}, {260, 470}},
                   {"gate2", Gate, {10, 40}, {280, 470}},
                   {"gate3", Gate, {40, 10}, {270, 460}},
                   {"spike", Spike, {3, 10}, {125, 65}},
                   {"spike2", Spike, {3, 10}, {160, 65}},
                   {"spike3", Spike, {3, 10}, {195, 65}},
                   {"spike4", Spike, {3, 10}, {125, 105}},
                   {"spike5", Spike, {3, 10}, {160, 105}},
                   {"spike6", Spike, {3, 10}, {195, 105}},
                   {"spike7", Spike, {3, 10}, {125, 145}},
                   {"spike8", Spike, {3, 10}, {160, 145}},
                   {"spike9", Spike, {3, 10}, {195, 145}},
                   {"spike10", Spike, {3, 10}, {125, 185}},
                   {"spike11", Spike, {3, 10}, {160, 185}},
                   {"spike12", Spike, {3, 10}, {195, 185}},
                   {"spike13", Spike, {3, 10}, {125, 225}},
                   {"spike14", Spike, {3, 10}, {160, 225}},
                   {"spike15", Spike, {3, 10}, {195, 225}},
                   {"spike16", Spike, {3, 10}, {125, 270}},
                   {"spike17", Spike, {3, 10}, {160, 270}},
                   {"spike18", Spike, {3, 10}, {195, 270}},
                   {"spike19", Spike, {3, 10}, {125, 320}},
                   {"spike20", Spike, {3, 10}, {160, 320}},
                   {"spike21", Spike, {3, 10}, {195, 320}},
                   {"coin1", Diamond, {5, 5}, {290, 300}},
                   }},
        RecordCase{"LevelDec.Level17Dec", game::Level17DecRecord, {"Floor -16", {275, 30}, {275, 30},
                   Vec2{270, 470}}, 1000, kRed,
                   {
                   {"platform1", Platform, {270, 10}, {180, 35}},
                   {"platform1U", Strip, {270, 1}, {180, 41}},
                   {"platform4", Platform, {20, 240}, {180, 175}},
                   {"platform5", Platform, {300, 10}, {160, 300}},
                   {"platform5U", Strip, {300, 1}, {160, 306}},
                   {"Button100", Button, {20, 10}, {260, 290}},
                   {"gate", Gate, {10, 40}, {260, 470}},
                   {"gate2", Gate, {10, 40}, {280, 470}},
                   {"gate3", Gate, {40, 10}, {270, 460}},
                   {"spike", Spike, {10, 3}, {165, 65}},
                   {"spike2", Spike, {10, 3}, {165, 120}},
                   {"spike3", Spike, {10, 3}, {165, 175}},
                   {"spike4", Spike, {10, 3}, {165, 230}},
                   {"spike5", Spike, {10, 3}, {195, 230}},
                   {"spike6", Spike, {10, 3}, {195, 175}},
                   {"spike7", Spike, {10, 3}, {195, 120}},
                   {"spike8", Spike, {10, 3}, {195, 65}},
                   {"spike9", Spike, {3, 10}, {195, 485}},
                   {"spike10", Spike, {3, 10}, {125, 485}},
                   {"coin1", Diamond, {5, 5}, {290, 100}},
                   }},
        RecordCase{"LevelDec.Level18Dec", game::Level18DecRecord, {"Floor -17", {275, 30}, {275, 30},
                   Vec2{270, 470}}, 1000, kRed,
                   {
                   {"platform1", Platform, {270, 10}, {180, 35}},
                   {"platform1U", Strip, {270, 1}, {180, 41}},
                   {"platform4", Platform, {20, 480}, {180, 300}},
                   {"gate", Gate, {10, 40}, {260, 470}},
                   {"gate2", Gate, {10, 40}, {280, 470}},
                   {"gate3", Gate, {40, 10}, {270, 460}},
                   {"spike", Spike, {10, 3}, {165, 65}},
                   {"spike2", Spike, {10, 3}, {165, 120}},
                   {"spike3", Spike, {10, 3}, {165, 175}},
                   {"spike4", Spike, {10, 3}, {165, 230}},
                   {"spike5", Spike, {10, 3}, {195, 230}},
                   {"spike6", Spike, {10, 3}, {195, 175}},
                   {"spike7", Spike, {10, 3}, {195, 120}},
                   {"spike8", Spike, {10, 3}, {195, 65}},
                   {"spike9", Spike, {10, 3}, {195, 285}},
                   {"spike10", Spike, {10, 3}, {165, 285}},
                   {"spike11", Spike, {10, 3}, {165, 340}},
                   {"spike12", Spike, {10, 3}, {195, 340}},
                   {"spike13", Spike, {10, 3}, {165, 395}},
                   {"spike14", Spike, {10, 3}, {195, 395}},
                   {"coin1", Diamond, {5, 5}, {200, 250}},
                   }},
        RecordCase{"LevelDec.Level19Dec", game::Level19DecRecord, {"Floor -18", {275, 30}, {275, 30},
                   Vec2{280, 470}}, 1000, kRed,
                   {
                   {"platform1", Platform, {270, 10}, {180, 35}},
                   {"platform1U", Strip, {270, 1}, {180, 41}},
                   {"platform4", Platform, {20, 280}, {180, 170}},
                   {"platform4U", Strip, {20, 1}, {180, 310}},
                   {"platform5", Platform, {20, 200}, {180, 430}},
                   {"platform6", Platform, {20, 400}, {245, 315}},
                   {"gate", Gate, {10, 40}, {270, 470}},
                   {"gate2", Gate, {10, 40}, {290, 470}},
                   {"gate3", Gate, {40, 10}, {280, 460}},
                   {"spike", Spike, {10, 3}, {165, 65}},
                   {"spike2", Spike, {10, 3}, {165, 120}},
                   {"spike3", Spike, {10, 3}, {165, 175}},
                   {"spike4", Spike, {10, 3}, {165, 230}},
                   {"spike5", Spike, {10, 3}, {195, 230}},
                   {"spike6", Spike, {10, 3}, {195, 175}},
                   {"spike7", Spike, {10, 3}, {195, 120}},
                   {"spike8", Spike, {10, 3}, {195, 65}},
                   {"spike9", Spike, {10, 3}, {195, 285}},
                   {"spike10", Spike, {10, 3}, {165, 285}},
                   {"spike11", Spike, {10, 3}, {165, 340}},
                   {"spike12", Spike, {10, 3}, {195, 340}},
                   {"spike13", Spike, {10, 3}, {165, 395}},
                   {"spike14", Spike, {10, 3}, {195, 395}},
                   {"spike15", Spike, {10, 3}, {230, 340}},
                   {"spike16", Spike, {10, 3}, {230, 285}},
                   {"spike17", Spike, {10, 3}, {230, 230}},
                   {"spike18", Spike, {10, 3}, {230, 175}},
                   {"spike19", Spike, {10, 3}, {230, 120}},
                   {"coin1", Diamond, {5, 5}, {220, 450}},
                   }},
        RecordCase{"LevelDec.Level20Dec", game::Level20DecRecord, {"Floor -19", {25, 30}, {25, 30},
                   Vec2{70, 470}}, 2000, kRed,
                   {
                   {"platform1", Platform, {270, 10}, {140, 35}},
                   {"platform1U", Strip, {270, 1}, {140, 41}},
                   {"platform4", Platform, {20, 280}, {180, 170}},
                   {"platform4U", Strip, {20, 1}, {180, 310}},
                   {"platform5", Platform, {20, 200}, {180, 430}},
                   {"platform6", Platform, {20, 400}, {245, 315}},
                   {"gate", Gate, {10, 40}, {60, 470}},
                   {"gate2", Gate, {10, 40}, {80, 470}},
                   {"gate3", Gate, {40, 10}, {70, 460}},
                   {"spike", Spike, {10, 3}, {165, 65}},
                   {"spike2", Spike, {10, 3}, {165, 120}},
                   {"spike3", Spike, {10, 3}, {165, 175}},
                   {"spike4", Spike, {10, 3}, {165, 230}},
                   {"spike5", Spike, {10, 3}, {195, 230}},
                   {"spike6", Spike, {10, 3}, {195, 175}},
                   {"spike7", Spike, {10, 3}, {195, 120}},
                   {"spike8", Spike, {10, 3}, {195, 65}},
                   {"spike9", Spike, {10, 3}, {195, 285}},
                   {"spike10", Spike, {10, 3}, {165, 285}},
                   {"spike11", Spike, {10, 3}, {165, 340}},
                   {"spike12", Spike, {10, 3}, {195, 340}},
                   {"spike13", Spike, {10, 3}, {165, 395}},
                   {"spike14", Spike, {10, 3}, {195, 395}},
                   {"spike15", Spike, {10, 3}, {230, 340}},
                   {"spike16", Spike, {10, 3}, {230, 285}},
                   {"spike17", Spike, {10, 3}, {230, 230}},
                   {"spike18", Spike, {10, 3}, {230, 175}},
                   {"spike19", Spike, {10, 3}, {230, 120}},
                   {"spike20", Spike, {10, 3}, {260, 120}},
                   {"coin1", Diamond, {5, 5}, {200, 450}},
                   }},
        RecordCase{"LevelDec.Level21Dec", game::Level21DecRecord, {"Floor -20", {205, 30}, {205, 30},
                   Vec2{70, 470}}, 2000, kRed,
                   {
                   {"platform1", Platform, {65, 10}, {73, 35}},
                   {"platform1U", Strip, {65, 1}, {73, 41}},
                   {"platform4", Platform, {20, 320}, {180, 150}},
                   {"platform4U", Strip, {20, 1}, {180, 310}},
                   {"platform5", Platform, {20, 200}, {180, 430}},
                   {"platform6", Platform, {20, 490}, {115, 275}},
                   {"platform7", Platform, {90, 10}, {235, 35}},
                   {"platform7U", Strip, {90, 1}, {235, 41}},
                   {"gate", Gate, {10, 40}, {60, 470}},
                   {"gate2", Gate, {10, 40}, {80, 470}},
                   {"gate3", Gate, {40, 10}, {70, 460}},
                   {"spike", Spike, {10, 3}, {165, 65}},
                   {"spike2", Spike, {10, 3}, {165, 120}},
                   {"spike3", Spike, {10, 3}, {165, 175}},
                   {"spike4", Spike, {10, 3}, {165, 230}},
                   {"spike5", Spike, {10, 3}, {195, 230}},
                   {"spike6", Spike, {10, 3}, {195, 175}},
                   {"spike7", Spike, {10, 3}, {195, 120}},
                   {"spike8", Spike, {10, 3}, {195, 65}},
                   {"spike9", Spike, {10, 3}, {195, 285}},
                   {"spike10", Spike, {10, 3}, {165, 285}},
                   {"spike11", Spike, {10, 3}, {165, 340}},
                   {"spike12", Spike, {10, 3}, {195, 340}},
                   {"spike13", Spike, {10, 3}, {165, 395}},
                   {"spike14", Spike, {10, 3}, {195, 395}},
                   {"spike15", Spike, {10, 3}, {130, 340}},
                   {"spike16", Spike, {10, 3}, {130, 285}},
                   {"spike17", Spike, {10, 3}, {130, 230}},
                   {"spike18", Spike, {10, 3}, {130, 175}},
                   {"spike19", Spike, {10, 3}, {130, 120}},
                   {"spike20", Spike, {10, 3}, {130, 120}},
                   {"coin1", Diamond, {5, 5}, {85, 50}},
                   }},
        RecordCase{"LevelDec.Level22Dec", game::Level22DecRecord, {"Floor -21", {45, 30}, {45, 34},
                   Vec2{70, 470}, 33}, 2000, kOrange,
                   {
                   {"platform1", Platform, {270, 10}, {130, 35}},
                   {"platform1U", Strip, {270, 1}, {130, 41}},
                   {"platform4", Platform, {20, 240}, {180, 175}},
                   {"platform5", Platform, {300, 10}, {160, 300}},
                   {"platform5U", Strip, {300, 1}, {160, 306}},
                   {"Button100", Button, {20, 10}, {60, 290}},
                   {"gate", Gate, {10, 40}, {60, 470}},
                   {"gate2", Gate, {10, 40}, {80, 470}},
                   {"gate3", Gate, {40, 10}, {70, 460}},
                   {"spike", Spike, {10, 3}, {165, 65}},
                   {"spike2", Spike, {10, 3}, {165, 120}},
                   {"spike3", Spike, {10, 3}, {165, 175}},
                   {"spike4", Spike, {10, 3}, {165, 230}},
                   {"spike5", Spike, {10, 3}, {195, 230}},
                   {"spike6", Spike, {10, 3}, {195, 175}},
                   {"spike7", Spike, {10, 3}, {195, 120}},
                   {"spike8", Spike, {10, 3}, {195, 65}},
                   {"spike9", Spike, {3, 10}, {195, 485}},
                   {"spike10", Spike, {3, 10}, {125, 485}},
                   }},
        RecordCase{"LevelDec.Level23Dec", game::Level23DecRecord, {"Bottom floor", {265, 30}, {265, 40},
                   std::nullopt, 30, 162}, 0, kOrange,
                   kBottomFloorRows},
        RecordCase{"LevelDec.Level24Dec", game::Level24DecRecord, {"Bottom", {265, 30}, {265, 40},
                   std::nullopt}, 0, kOrange,
                   kBottomFloorRows}),
    floortest::NamedByScene{});

}  // namespace
