// The descend records "Floor 0" to "Floor -10", row by row in drawing order
// (kind, size and centre of every level object, the diamond), and their
// headers: label, start and respawn points, gate, the first world's palette,
// the reveal toward the top, and the one music fade at the world's last exit.
#include <gtest/gtest.h>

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

// Compares the level records that the game's own functions return with tables written out by hand,
// without an engine or a running scene. A RecordCase ties a scene name to the function that makes
// its record and to the values expected of it. The suite at the bottom hands its eleven cases to
// two tests, one for the rows and one for the header. Both call the function for themselves and
// share no state, so they can run in any order. A wanted change to a floor has to be made twice,
// in its record and in its case here.
struct RecordCase {
    // Serves twice: the record's sceneName must equal it, and it stands for the whole case
    // wherever gtest prints the parameter.
    std::string scene;
    // Points to a function that takes nothing and returns a record by value. The case stores just
    // the address, so the record is built when a test body calls it and not while gtest collects
    // the parameters.
    game::LevelRecord (*record)();
    // Written in the order label, start, respawn, gate. The gate point lies midway between the two
    // posts listed in the rows: on "Floor 0" they stand at x 260 and 280, which gives 270, and on
    // "Floor -9" at 30 and 50, which gives 40. When a gate moves, this point and the three gate
    // rows have to move together.
    floortest::Places places;
    // One row per object, as name, kind, size and centre, with y growing downward. The order
    // counts as well as the values, and it does not follow the numbers in the names: "Floor -7"
    // lists spike8 after spike10, and "Floor -2" begins its spikes with spike2. The diamond's row
    // closes the list in all eleven cases, because coin1 is drawn after the record's other
    // objects.
    std::vector<Row> rows;
};
// Found by gtest through the namespace of its argument, so it must stay in the same namespace as
// RecordCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.scene; }

// Needs no set-up, since a record is plain data that can be read without a game. The class exists
// to give both tests the same parameter type and one suite name to instantiate.
class GreenDescendRecord : public ::testing::TestWithParam<RecordCase> {};

// The rows of a floor depend on one another, so one moved slab usually means several changed rows.
// On "Floor 0" platform1 is 350 high around y 250 and spans 75 to 425, which is why its strip
// platform1U lies at 425. It is 270 wide around x 180, so its left face is at 45, and spike4, 10
// wide around x 40, ends exactly there. "Floor -2" sets its strips one unit lower: platform1 ends
// at 125 and its strip lies at 126.
TEST_P(GreenDescendRecord, ListsItsObjectsInDrawingOrderWithTheirKindsSizesAndCentres) {
    // The record is a temporary that lives until this statement ends, long enough for the
    // comparison; nothing may hold on to it afterwards.
    floortest::expectRows(GetParam().record(), GetParam().rows);
}

// Covers what the rows cannot show. Scene, label and points come from the case, other fields must
// hold the same constant on all eleven floors, and two of them, the music fade and the mechanics,
// switch on the label. The checks are EXPECTs, so one wrong field does not hide the others in the
// same run.
TEST_P(GreenDescendRecord, HeaderFollowsItsFloor) {
    const RecordCase& c = GetParam();
    // Built once and kept, so that the checks below all read the same record. The case itself can
    // stay a reference, because gtest keeps the parameter alive for the whole test.
    const game::LevelRecord r = c.record();
    // Catches a case that pairs a scene with the function of another floor. The name matters
    // beyond this test, because the floor tests look records up by it.
    EXPECT_EQ(r.sceneName, c.scene);
    EXPECT_EQ(r.mode, game::LevelMode::Descend);
    floortest::expectPlaces(r, c.places);
    // Level numbers count from 1 while the labels start at 0, so the label's number is 1 minus the
    // level number: "Floor -10" is number 11. Storing its own number is what opens the floor
    // below. After number 1 the saved progress is 1, and progress 1 leads to Level2Dec.
    EXPECT_EQ(r.unlockNumber, r.levelNumber) << "the exit stores the number of floors descended";
    // The time between touching the gate and leaving the floor. The gate test in
    // green_descent_test.cpp steps to 20 ms before and 20 ms after this value, so the two have to
    // change together.
    EXPECT_EQ(r.gateDelayMs, 1000);
    // One line checks both sides: the flag must be set on "Floor -10" and clear on the ten floors
    // above it. A fade set on an earlier floor would stop the first world's track while that world
    // still goes on.
    EXPECT_EQ(r.musicFadeAtExit, c.places.label == "Floor -10");
    // The index and the colours are separate fields of the record, and a change to one does not
    // bring the other along. That is why the number is checked here and the two colours on the
    // next lines, each exactly and without a tolerance.
    EXPECT_EQ(r.paletteIndex, 1);
    EXPECT_EQ(r.palette.background, kGreen.background);
    EXPECT_EQ(r.palette.structure, kGreen.structure);
    // The y the white cover moves toward when the floor opens. With 0 it travels upward, and the
    // played test finds it at y 125 after half a second.
    EXPECT_EQ(r.revealTowardY, 0.f);
    // Goes with the frame's drawing order, in which the roof comes between the two walls. Floors
    // with deadly walls draw the roof after both, so another mode here would not fit the order
    // green_descent_test.cpp expects.
    EXPECT_EQ(r.wallMode, game::WallMode::Normal);
    EXPECT_EQ(r.playerAfter, "") << "the square comes before the box";
    EXPECT_TRUE(r.unloadsLevelChanger2);
    // "Floor -6" is the one floor of the eleven with a Button row, Button13, and so the one that
    // needs a mechanic. Both arms are unsigned, which keeps the comparison with size() free of a
    // signed and unsigned mix.
    EXPECT_EQ(r.mechanics.size(), c.places.label == "Floor -6" ? 1u : 0u) << "only the barrier's button";
}

// Runs both tests on all eleven cases, which makes 22 tests. A new case needs its scene, its
// function, its four places and its rows in drawing order with the diamond last.
INSTANTIATE_TEST_SUITE_P(
    FloorsZeroToMinus10, GreenDescendRecord,
    ::testing::Values(
    RecordCase{"LevelDec.Level1Dec", game::Level1DecRecord, {"Floor 0", {275, 50}, {275, 70}, Vec2{270, 470}},
         {
             {"platform1", Platform, {270, 350}, {180, 250}},
             {"platform1U", Strip, {270, 1}, {180, 425}},
             {"gate", Gate, {10, 40}, {260, 470}},
             {"gate2", Gate, {10, 40}, {280, 470}},
             {"gate3", Gate, {40, 10}, {270, 460}},
             {"spike", Spike, {10, 3}, {20, 200}},
             {"spike2", Spike, {10, 3}, {20, 100}},
             {"spike3", Spike, {10, 3}, {20, 300}},
             {"spike4", Spike, {10, 3}, {40, 400}},
             {"coin1", Diamond, {5, 5}, {65, 40}},
         }},
    RecordCase{"LevelDec.Level2Dec", game::Level2DecRecord, {"Floor -1", {275, 50}, {275, 70}, Vec2{270, 470}},
         {
             {"platform1", Platform, {270, 350}, {180, 250}},
             {"platform1U", Strip, {270, 1}, {180, 425}},
             {"gate", Gate, {10, 40}, {260, 470}},
             {"gate2", Gate, {10, 40}, {280, 470}},
             {"gate3", Gate, {40, 10}, {270, 460}},
             {"spike", Spike, {3, 10}, {50, 485}},
             {"spike2", Spike, {3, 10}, {80, 430}},
             {"spike3", Spike, {3, 10}, {110, 485}},
             {"spike4", Spike, {3, 10}, {140, 430}},
             {"spike5", Spike, {3, 10}, {170, 485}},
             {"spike6", Spike, {10, 3}, {40, 420}},
             {"coin1", Diamond, {5, 5}, {65, 40}},
         }},
    RecordCase{"LevelDec.Level3Dec", game::Level3DecRecord, {"Floor -2", {285, 70}, {265, 72}, Vec2{270, 470}},
         {
             {"platform1", Platform, {250, 50}, {200, 100}},
             {"platform1U", Strip, {250, 1}, {200, 126}},
             {"platform2", Platform, {250, 50}, {200, 400}},
             {"platform2U", Strip, {250, 1}, {200, 426}},
             {"platform3", Platform, {250, 50}, {120, 250}},
             {"platform3U", Strip, {250, 1}, {120, 276}},
             {"gate", Gate, {10, 40}, {280, 470}},
             {"gate2", Gate, {10, 40}, {260, 470}},
             {"gate3", Gate, {40, 10}, {270, 460}},
             {"spike2", Spike, {10, 3}, {70, 80}},
             {"spike3", Spike, {10, 3}, {250, 230}},
             {"spike4", Spike, {10, 3}, {70, 380}},
             {"coin1", Diamond, {5, 5}, {20, 300}},
         }},
    RecordCase{"LevelDec.Level4Dec", game::Level4DecRecord, {"Floor -3", {25, 50}, {25, 70}, Vec2{60, 470}},
         {
             {"platform1", Platform, {270, 350}, {120, 250}},
             {"platform1U", Strip, {270, 1}, {120, 425}},
             {"platform2", Platform, {30, 61}, {80, 55}},
             {"platform3", Platform, {30, 61}, {140, 55}},
             {"platform4", Platform, {30, 61}, {140, 475}},
             {"gate", Gate, {10, 40}, {50, 470}},
             {"gate2", Gate, {10, 40}, {70, 470}},
             {"gate3", Gate, {40, 10}, {60, 460}},
             {"spike", Spike, {10, 3}, {60, 27}},
             {"spike2", Spike, {10, 3}, {100, 27}},
             {"spike3", Spike, {10, 3}, {120, 27}},
             {"spike4", Spike, {10, 3}, {160, 27}},
             {"spike5", Spike, {10, 3}, {160, 450}},
             {"spike6", Spike, {10, 3}, {260, 422}},
             {"coin1", Diamond, {5, 5}, {260, 410}},
         }},
    RecordCase{"LevelDec.Level5Dec", game::Level5DecRecord, {"Floor -4", {25, 50}, {25, 60}, Vec2{60, 470}},
         {
             {"platform1", Platform, {270, 50}, {100, 80}},
             {"platform1U", Strip, {270, 1}, {100, 105}},
             {"platform2", Platform, {30, 350}, {240, 230}},
             {"platform2U", Strip, {30, 1}, {240, 405}},
             {"platform3", Platform, {30, 500}, {180, 400}},
             {"platform4", Platform, {30, 300}, {120, 255}},
             {"platform4U", Strip, {30, 1}, {120, 405}},
             {"gate", Gate, {10, 40}, {50, 470}},
             {"gate2", Gate, {10, 40}, {70, 470}},
             {"gate3", Gate, {40, 10}, {60, 460}},
             {"spike", Spike, {10, 3}, {100, 400}},
             {"spike2", Spike, {10, 3}, {220, 220}},
             {"spike3", Spike, {10, 3}, {220, 400}},
             {"spike4", Spike, {10, 3}, {200, 155}},
             {"spike5", Spike, {10, 3}, {260, 60}},
             {"spike6", Spike, {10, 3}, {260, 400}},
             {"spike7", Spike, {10, 3}, {140, 400}},
             {"spike8", Spike, {10, 3}, {160, 250}},
             {"spike9", Spike, {10, 3}, {160, 155}},
             {"coin1", Diamond, {5, 5}, {220, 210}},
         }},
    RecordCase{"LevelDec.Level6Dec", game::Level6DecRecord, {"Floor -5", {25, 50}, {25, 60}, Vec2{60, 470}},
         {
             {"platform1", Platform, {270, 50}, {100, 80}},
             {"platform1U", Strip, {270, 1}, {100, 105}},
             {"platform2", Platform, {30, 350}, {240, 230}},
             {"platform2U", Strip, {30, 1}, {240, 405}},
             {"platform3", Platform, {30, 500}, {120, 400}},
             {"gate", Gate, {10, 40}, {50, 470}},
             {"gate2", Gate, {10, 40}, {70, 470}},
             {"gate3", Gate, {40, 10}, {60, 460}},
             {"spike", Spike, {10, 3}, {100, 400}},
             {"spike2", Spike, {10, 3}, {220, 220}},
             {"spike3", Spike, {10, 3}, {220, 400}},
             {"spike4", Spike, {10, 3}, {220, 240}},
             {"spike5", Spike, {10, 3}, {260, 60}},
             {"spike6", Spike, {10, 3}, {260, 400}},
             {"spike7", Spike, {10, 3}, {260, 260}},
             {"spike8", Spike, {10, 3}, {220, 280}},
             {"spike9", Spike, {10, 3}, {220, 300}},
             {"spike10", Spike, {10, 3}, {220, 320}},
             {"spike11", Spike, {10, 3}, {220, 340}},
             {"spike12", Spike, {10, 3}, {220, 360}},
             {"spike13", Spike, {10, 3}, {220, 380}},
             {"spike14", Spike, {10, 3}, {220, 260}},
             {"spike15", Spike, {10, 3}, {140, 280}},
             {"spike16", Spike, {10, 3}, {140, 200}},
             {"spike17", Spike, {10, 3}, {140, 360}},
             {"spike18", Spike, {10, 3}, {140, 160}},
             {"spike19", Spike, {10, 3}, {100, 160}},
             {"coin1", Diamond, {5, 5}, {220, 210}},
         }},
    RecordCase{"LevelDec.Level7Dec", game::Level7DecRecord, {"Floor -6", {145, 50}, {145, 55}, Vec2{60, 470}},
         {
             {"platform1", Platform, {120, 50}, {120, 80}},
             {"platform1U", Strip, {120, 1}, {120, 105}},
             {"platform2", Platform, {140, 490}, {295, 160}},
             {"platform2U", Strip, {140, 1}, {295, 405}},
             {"platform3", Platform, {30, 650}, {120, 400}},
             {"platform4", Platform, {20, 100}, {100, 10}},
             {"Button13", Button, {20, 20}, {260, 490}},
             {"gate", Gate, {10, 40}, {50, 470}},
             {"gate2", Gate, {10, 40}, {70, 470}},
             {"gate3", Gate, {40, 10}, {60, 460}},
             {"spike", Spike, {10, 3}, {100, 400}},
             {"spike2", Spike, {10, 3}, {220, 220}},
             {"spike3", Spike, {10, 3}, {220, 400}},
             {"spike4", Spike, {10, 3}, {220, 240}},
             {"spike5", Spike, {10, 3}, {185, 60}},
             {"spike6", Spike, {10, 3}, {185, 100}},
             {"spike7", Spike, {10, 3}, {55, 60}},
             {"spike8", Spike, {10, 3}, {220, 280}},
             {"spike9", Spike, {10, 3}, {220, 300}},
             {"spike10", Spike, {10, 3}, {220, 320}},
             {"spike11", Spike, {10, 3}, {220, 340}},
             {"spike12", Spike, {10, 3}, {220, 360}},
             {"spike13", Spike, {10, 3}, {220, 380}},
             {"spike14", Spike, {10, 3}, {220, 260}},
             {"spike15", Spike, {10, 3}, {140, 280}},
             {"spike16", Spike, {10, 3}, {140, 200}},
             {"spike17", Spike, {10, 3}, {140, 360}},
             {"spike18", Spike, {10, 3}, {140, 160}},
             {"spike19", Spike, {10, 3}, {100, 160}},
             {"coin1", Diamond, {5, 5}, {150, 130}},
         }},
    RecordCase{"LevelDec.Level8Dec", game::Level8DecRecord, {"Floor -7", {275, 50}, {275, 55}, Vec2{270, 470}},
         {
             {"platform1", Platform, {270, 390}, {180, 250}},
             {"platform1U", Strip, {270, 1}, {180, 445}},
             {"gate", Gate, {10, 40}, {260, 470}},
             {"gate2", Gate, {10, 40}, {280, 470}},
             {"gate3", Gate, {40, 10}, {270, 460}},
             {"spike", Spike, {3, 10}, {50, 485}},
             {"spike2", Spike, {3, 10}, {70, 450}},
             {"spike3", Spike, {3, 10}, {90, 485}},
             {"spike4", Spike, {3, 10}, {110, 450}},
             {"spike5", Spike, {3, 10}, {130, 485}},
             {"spike6", Spike, {3, 10}, {150, 450}},
             {"spike7", Spike, {3, 10}, {170, 485}},
             {"spike9", Spike, {3, 10}, {190, 450}},
             {"spike10", Spike, {3, 10}, {210, 485}},
             {"spike8", Spike, {10, 3}, {40, 420}},
             {"coin1", Diamond, {5, 5}, {40, 400}},
         }},
    RecordCase{"LevelDec.Level9Dec", game::Level9DecRecord, {"Floor -8", {265, 50}, {275, 55}, Vec2{270, 470}},
         {
             {"platform1", Platform, {270, 390}, {380, 250}},
             {"platform1U", Strip, {270, 1}, {180, 445}},
             {"platform2", Platform, {300, 50}, {195, 420}},
             {"platform3", Platform, {300, 350}, {65, 170}},
             {"platform3U", Strip, {300, 1}, {65, 345}},
             {"gate", Gate, {10, 40}, {260, 470}},
             {"gate2", Gate, {10, 40}, {280, 470}},
             {"gate3", Gate, {40, 10}, {270, 460}},
             {"spike", Spike, {3, 10}, {50, 485}},
             {"spike2", Spike, {3, 10}, {70, 450}},
             {"spike3", Spike, {3, 10}, {90, 485}},
             {"spike4", Spike, {3, 10}, {110, 450}},
             {"spike5", Spike, {3, 10}, {130, 485}},
             {"spike6", Spike, {3, 10}, {150, 450}},
             {"spike7", Spike, {3, 10}, {170, 485}},
             {"spike9", Spike, {3, 10}, {190, 450}},
             {"spike10", Spike, {3, 10}, {210, 485}},
             {"spike8", Spike, {10, 3}, {40, 420}},
             {"spike11", Spike, {3, 10}, {200, 350}},
             {"spike12", Spike, {3, 10}, {180, 390}},
             {"spike13", Spike, {3, 10}, {160, 350}},
             {"spike14", Spike, {3, 10}, {140, 390}},
             {"spike15", Spike, {3, 10}, {120, 350}},
             {"spike16", Spike, {3, 10}, {100, 390}},
             {"spike17", Spike, {3, 10}, {80, 350}},
             {"spike18", Spike, {3, 10}, {60, 390}},
             {"spike19", Spike, {10, 3}, {240, 60}},
             {"spike20", Spike, {10, 3}, {220, 340}},
             {"coin1", Diamond, {5, 5}, {40, 400}},
         }},
    RecordCase{"LevelDec.Level10Dec", game::Level10DecRecord, {"Floor -9", {25, 50}, {25, 55}, Vec2{40, 470}},
         {
             {"platform1", Platform, {270, 390}, {-80, 250}},
             {"platform1U", Strip, {270, 1}, {110, 445}},
             {"platform2", Platform, {300, 50}, {95, 420}},
             {"platform3", Platform, {300, 350}, {265, 170}},
             {"platform3U", Strip, {300, 1}, {265, 345}},
             {"gate", Gate, {10, 40}, {30, 470}},
             {"gate2", Gate, {10, 40}, {50, 470}},
             {"gate3", Gate, {40, 10}, {40, 460}},
             {"spike", Spike, {3, 10}, {240, 450}},
             {"spike2", Spike, {3, 10}, {70, 450}},
             {"spike3", Spike, {3, 10}, {90, 485}},
             {"spike4", Spike, {3, 10}, {110, 450}},
             {"spike5", Spike, {3, 10}, {130, 485}},
             {"spike6", Spike, {3, 10}, {150, 450}},
             {"spike7", Spike, {3, 10}, {170, 485}},
             {"spike9", Spike, {3, 10}, {190, 450}},
             {"spike10", Spike, {3, 10}, {210, 485}},
             {"spike8", Spike, {10, 3}, {250, 400}},
             {"spike11", Spike, {3, 10}, {200, 350}},
             {"spike12", Spike, {3, 10}, {180, 390}},
             {"spike13", Spike, {3, 10}, {160, 350}},
             {"spike14", Spike, {3, 10}, {140, 390}},
             {"spike15", Spike, {3, 10}, {120, 350}},
             {"spike16", Spike, {3, 10}, {100, 390}},
             {"spike17", Spike, {3, 10}, {220, 390}},
             {"spike18", Spike, {3, 10}, {60, 390}},
             {"spike19", Spike, {10, 3}, {60, 60}},
             {"spike20", Spike, {10, 3}, {110, 340}},
             {"coin1", Diamond, {5, 5}, {290, 360}},
         }},
    RecordCase{"LevelDec.Level11Dec", game::Level11DecRecord, {"Floor -10", {275, 50}, {275, 70}, Vec2{270, 470}},
         {
             {"platform1", Platform, {270, 350}, {300, 250}},
             {"platform1U", Strip, {270, 1}, {300, 425}},
             {"platform2", Platform, {270, 350}, {0, 250}},
             {"platform2U", Strip, {270, 1}, {0, 425}},
             {"gate", Gate, {10, 40}, {260, 470}},
             {"gate2", Gate, {10, 40}, {280, 470}},
             {"gate3", Gate, {40, 10}, {270, 460}},
             {"spike", Spike, {10, 3}, {140, 80}},
             {"spike2", Spike, {3, 10}, {166.5, 70}},
             {"spike3", Spike, {10, 3}, {160, 370}},
             {"spike4", Spike, {10, 3}, {140, 420}},
             {"spike5", Spike, {10, 3}, {140, 200}},
             {"spike6", Spike, {10, 3}, {160, 280}},
             {"coin1", Diamond, {5, 5}, {158, 320}},
         }}),
    floortest::NamedByScene{});

}  // namespace
