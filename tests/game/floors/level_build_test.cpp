// Building a floor from its record: drawing order, bodies and labels, the
// world palette, the white reveal, the diamond rule at build, the rising
// square, and the descend form.
#include <gtest/gtest.h>

#include "game/floors/Levels/floor_parts.h"
#include "game/floors/level_record.h"
#include "game/floors/worlds.h"
#include "tests/game/floors/floor_fixture.h"
#include "tests/game/floors/floor_names.h"
#include "tests/game/floors/scene_case_name.h"

namespace {

using floortest::concat;
using floortest::FloorTest;
using floortest::Names;
using game::LevelRecord;

// The list names just what the record itself adds, in drawing order. The frame and the square come
// before it and the closing names after it, and those are joined on in the order test. coin1 is
// not in the list, so tests that need the diamond name it themselves.
struct FloorCase {
    std::string scene;
    Names objectList;
};
// Googletest finds this by argument-dependent lookup and prints the scene name when a case fails,
// instead of the bytes of the struct.
void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.scene; }

// Each TEST_P on this class runs once for every FloorCase, so the four tests below and the five
// floors give 20 runs, each with a fixture of its own.
class EveryFloor : public FloorTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(EveryFloor, BuildsInDrawingOrder) {
    enter(GetParam().scene);
    EXPECT_EQ(drawingOrder(),
              concat({floortest::kFrame, floortest::kSquareFirst, GetParam().objectList, floortest::kEnd}));
}

TEST_P(EveryFloor, TakesTheGreenWorldPaletteWhileSpikesAndGateStayGrey) {
    enter(GetParam().scene);
    // The palette of index 0 serves for all five cases, because these floors lie in the same
    // world.
    const game::WorldPalette green = game::climbWorld(0).palette;
    // Read before any time has passed. The wall still has the default colour here, so the colours
    // checked after the 2000 ms must have come in during play and not at build.
    EXPECT_EQ(named("wallLeft")->fill, vx::Color{});
    engine.advanceMs(2000);
    EXPECT_EQ(named("BackGround")->fill, green.background);
    EXPECT_EQ(named("box")->fill, green.background);
    for (const char* structure : {"wallLeft", "roof", "wallRight", "ground", "platform1"})
        EXPECT_EQ(named(structure)->fill, green.structure) << structure;
    for (const std::string& name : GetParam().objectList) {
        // rfind with position 0 can match only at the start of the name, so this is a prefix test:
        // "spike4" and "gate2" pass, "platform2U" does not.
        if (name.rfind("spike", 0) == 0 || name.rfind("gate", 0) == 0) {
            EXPECT_EQ(named(name)->fill, game::kDarkGrey) << name;
        }
    }
    EXPECT_EQ(named("coin1")->fill, game::kDiamondCyan);
}

TEST_P(EveryFloor, GivesEachKindItsBody) {
    enter(GetParam().scene);
    struct Expect {
        const char* name;
        vx::BodyType type;
        bool sensor;
        const char* label;
    };
    // The label is the body's myName, which need not be the object's name: gate3 carries "gate",
    // while the roof and the diamond carry an empty one. Gate and diamond are sensors, so they
    // report a touch without pushing the square away.
    for (const Expect& e :
         {Expect{"wallLeft", vx::BodyType::Static, false, "wallLeft"}, Expect{"roof", vx::BodyType::Static, false, ""},
          Expect{"ground", vx::BodyType::Static, false, "ground"},
          Expect{"platform1", vx::BodyType::Static, false, "platform1"},
          Expect{"gate3", vx::BodyType::Kinematic, true, "gate"}, Expect{"coin1", vx::BodyType::Kinematic, true, ""}}) {
        SCOPED_TRACE(e.name);
        vx::ObjectId id = visit().objects()[e.name];
        const vx::BodyDef* body = engine.physics.bodyDef(id);
        // An ASSERT, since the lines after it read through the pointer. It ends the whole test, so
        // the kinds later in the list go unchecked once one has no body.
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->type, e.type);
        EXPECT_EQ(body->sensor, e.sensor);
        EXPECT_EQ(body->myName, e.label);
    }
    // Background and box are only drawn. A body on either would lie across the space the square
    // moves in.
    EXPECT_FALSE(engine.physics.hasBody(visit().objects()["BackGround"]));
    EXPECT_FALSE(engine.physics.hasBody(visit().objects()["box"]));
}

TEST_P(EveryFloor, HasNoDiamondWhileTheFlagIsSet) {
    // Set before the floor is entered, because the flag is read when the floor is built.
    state().coinCheck = 1;
    enter(GetParam().scene);
    EXPECT_EQ(named("coin1"), nullptr);
    EXPECT_FALSE(visit().objects()["coin1"]);
}

INSTANTIATE_TEST_SUITE_P(
    Floors1To5, EveryFloor,
    ::testing::Values(
        FloorCase{"ClimbStart", {"platform1", "platform2", "platform2U", "gate", "gate2", "gate3"}},
        FloorCase{"Levels.Level1", {"platform1", "gate", "gate2", "gate3", "spike", "spike2", "spike3", "spike4"}},
        FloorCase{"Levels.Level2", {"platform1", "gate", "gate2", "gate3", "spike", "spike2", "spike3", "spike4"}},
        FloorCase{"Levels.Level3",
                  {"platform1", "platform1U", "platform2", "platform2U", "platform3", "platform3U", "gate", "gate2",
                   "gate3", "spike2", "spike3", "spike4"}},
        FloorCase{"Levels.Level4",
                  {"platform1", "platform2", "gate", "gate2", "gate3", "spike2", "spike3", "spike4", "spike5"}}),
    floortest::NamedByScene{});

TEST_F(FloorTest, TheTopBarSitsInTheTopMargin) {
    enter("Levels.Level1");
    EXPECT_EQ(named("FloorText")->text, "Floor 2");
    EXPECT_EQ(named("FloorText")->fontSize, 35);
    EXPECT_EQ(named("FloorText")->x, 160);
    EXPECT_EQ(named("FloorText")->y, -25);
    EXPECT_EQ(named("quit")->text, "X");
    EXPECT_EQ(named("quit")->fill, vx::grey(0.8f));
    // The twin is not drawn yet still takes touches, which it can do only because hitTestable is
    // set: an invisible object would otherwise be passed over. Its parent is the stage itself.
    vx::DisplayObject* twin = named("quit2");
    ASSERT_NE(twin, nullptr);
    EXPECT_FALSE(twin->visible);
    EXPECT_TRUE(twin->hitTestable);
    EXPECT_EQ(twin->parent, engine.display.stage());
    EXPECT_EQ(named("box")->kind, vx::Kind::RoundedRect);
}

TEST_F(FloorTest, SquareCreatedInTheGroundRisesAndBounces) {
    enter("Levels.Level1");  // start (65, 500): 13.5 units into the ground
    // y grows downwards, so the highest point is the smallest y and the lowest point the greatest.
    // Each starts at a value that the first real reading can replace.
    float highest = 500, lowest = 0;
    int bounces = 0;
    float previousVy = 0;
    for (int frame = 0; frame < 180; ++frame) {
        engine.advanceFrames(1);
        ASSERT_NE(square(), nullptr);
        highest = std::min(highest, square()->y);
        // Frames 0 to 30 are left out because the square is still coming out of the ground then.
        // Its resting height is 500 - 13.5 = 486.5, so the limit of 487 below leaves half a unit
        // of play, and the start at 500 would break it.
        if (frame > 30) lowest = std::max(lowest, square()->y);
        const float vy = squareVy();
        // Counts the frame on which the speed passes -200, not each fast frame: a step from 150 to
        // -236 is one bounce, and the -232 that follows adds none because the speed before it was
        // already below -200.
        if (vy < -200 && previousVy >= -200) ++bounces;
        previousVy = vy;
    }
    EXPECT_LT(highest, 450) << "it rose out of the ground";
    EXPECT_LE(lowest, 487) << "it never sinks back into the ground";
    EXPECT_GE(bounces, 3);
}

TEST_F(FloorTest, WhiteRevealUncoversAClimbFloorFromTheTop) {
    enter("Levels.Level1");
    engine.advanceMs(500);
    vx::DisplayObject* reveal = named("whiteBox");
    ASSERT_NE(reveal, nullptr);
    // Half of the reveal's 1000 ms has gone. The box starts centred at 250 and moves toward 500,
    // so it stands at 250 + 250 / 2 = 375 while its height has shrunk to half. Its lower edge thus
    // stays put and the floor shows from the top.
    EXPECT_NEAR(reveal->y, 375, 5);
    EXPECT_NEAR(reveal->yScale, 0.5, 0.02);
    engine.advanceMs(500);
    EXPECT_EQ(named("whiteBox"), nullptr);
}

TEST_F(FloorTest, FloorOneRevealCollapsesInPlace) {
    enter("ClimbStart");
    engine.advanceMs(500);
    ASSERT_NE(named("whiteBox"), nullptr);
    // Compared exactly, because this floor's reveal has no y to move toward: the box shrinks about
    // its own centre and its y never changes.
    EXPECT_EQ(named("whiteBox")->y, 250);
    engine.advanceMs(500);
    EXPECT_EQ(named("whiteBox"), nullptr);
}

// ---- the descend form, on a record made for the test -------------------------------

LevelRecord descendTestRecord() {
    LevelRecord r = game::descendLevel(5);  // "LevelDec.Level5Dec", "Floor -4"
    r.start = {160, 20};
    r.respawn = {160, 30};
    // Must come before the objects are joined, since gate() is given *r.gateCentre and reading an
    // empty optional is undefined.
    r.gateCentre = {160, 470};
    // join takes lists. gate() already returns one, while platform() and spike() each return a
    // single object and so need braces of their own.
    r.objects = game::join({
        {game::platform("platform1", {100, 20}, {160, 100})},
        game::gate(*r.gateCentre, game::FirstPost::Left),
        {game::spike("spike", {10, 3}, {300, 300})},
    });
    r.diamond = {40, 300};
    return r;
}

class DescendForm : public FloorTest {
protected:
    // Runs before each test body, so every test here finds the scene defined from the test's
    // record. `game::` names the namespace while `*game` is the fixture's member: lookup in front
    // of `::` passes over variables.
    DescendForm() { game::defineLevelScene(*game, descendTestRecord()); }
};

TEST_F(DescendForm, UnloadsBothDispatchersWhenItsModuleLoads) {
    for (const char* name : {"levelChanger", "levelChanger2", "menuLoad"}) standIn(name);
    // Visited first so that it is loaded when the floor's module runs. Otherwise the check on it
    // would pass with nothing having been unloaded.
    engine.scenes.gotoScene("levelChanger2");
    engine.scenes.gotoScene("LevelDec.Level5Dec");
    EXPECT_FALSE(engine.scenes.isLoaded("levelChanger2"));
    EXPECT_FALSE(engine.scenes.isLoaded("levelChanger"));
}

TEST_F(DescendForm, WhiteRevealUncoversFromTheBottom) {
    enter("LevelDec.Level5Dec");
    EXPECT_EQ(named("FloorText")->text, "Floor -4");
    engine.advanceMs(500);
    // Here the box moves from 250 toward 0, so halfway it stands at 125 and uncovers the floor
    // from below.
    EXPECT_NEAR(named("whiteBox")->y, 125, 5);
}

TEST_F(DescendForm, ExitStoresTheLevelNumberAndGoesToTheDescendDispatcher) {
    setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, 4);
    enter("LevelDec.Level5Dec");
    teleportOnto("gate3");
    engine.advanceFrames(1);
    // The touch changes memory at once and the file only later: one frame on, memory holds 5 and
    // the file still 4. The save and the scene change both fall within the next 1000 ms.
    EXPECT_EQ(state().UnlockedLevelsDec, 5);
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "4");
    engine.advanceMs(1000);
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "5");
    EXPECT_EQ(engine.scenes.current(), "levelChanger2");
}

TEST_F(DescendForm, GameOverSetsDescendProgressToZeroAtOnce) {
    setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, 4);
    // With a single life left, the one touch of the spike is a game over and not a respawn.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter("LevelDec.Level5Dec");
    teleportOnto("spike");
    engine.advanceFrames(1);
    ASSERT_EQ(state().player, vx::ObjectId{}) << "the square died";
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "4");
    engine.advanceMs(200);
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "0");
    EXPECT_NE(named("looseText"), nullptr);
}

// The game over empties the run marker before it resets descend progress, so
// a kill between the two never leaves a run going on from "Floor 0".
TEST_F(DescendForm, AKillAtAnySaveOfTheGameOverNeverResetsProgressOfARunGoingOn) {
    // Declared outside the loop because its last value is checked after it. Turn n kills the
    // program during save n, and the loop ends on the first turn in which no such save came.
    int save = 1;
    for (;; ++save) {
        SCOPED_TRACE("killed during save " + std::to_string(save));
        // Every turn sets the three files and their values in memory again, since the game over of
        // the turn before has changed them.
        setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
        setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, 4);
        setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
        enter("LevelDec.Level5Dec");
        // Armed only after the files are set and the floor is entered, so the kill cannot strike
        // the preparation.
        kills.dieDuringSave(save);
        teleportOnto("spike");
        engine.advanceMs(4500);
        const bool died = kills.died();
        kills.dieDuringSave(-1);
        engine.scenes.removeScene("LevelDec.Level5Dec");
        if (!died) break;
        // Only a kill that left progress at 0 is of interest: the run marker must then already be
        // empty. After an earlier kill the file still says 4 and the marker may hold either value.
        if (readFile("UnlockedLevelsDec.json") == "0") {
            EXPECT_EQ(readFile("firstPlay.json"), "[]");
        }
    }
    // The loop stops one past the last save, so a value above 3 means that at least three saves
    // were cut short in turn. Without this check a game over that saved nothing would pass.
    EXPECT_GT(save, 3) << "the death, the marker, descend progress and the diamond flag";
}

// ---- a record with deadly side walls ---------------------------------------------

TEST_F(FloorTest, DeadlySideWallsAreRedAndKill) {
    LevelRecord r = game::climbLevel(25);
    r.wallMode = game::WallMode::Deadly;
    r.start = {160, 500};
    r.respawn = {160, 490};
    r.gateCentre = {160, 55};
    r.objects = game::gate(*r.gateCentre, game::FirstPost::Left);
    game::defineLevelScene(*game, r);
    enter("Levels.Level25");
    engine.advanceMs(2000);
    EXPECT_EQ(named("wallLeft")->fill, game::kDeadlyRed);
    EXPECT_EQ(named("wallRight")->fill, game::kDeadlyRed);
    // Deadly walls change the side walls alone. The roof keeps the structure colour of its world.
    EXPECT_EQ(named("roof")->fill, game::climbWorld(25).palette.structure);
    teleport(17, 300);  // into the left wall's face
    engine.advanceFrames(2);
    EXPECT_EQ(state().numberOfLifes, 4);
}

TEST_F(FloorTest, TowerFrameVariantsDrawTheRoofLastAndRaiseTheRightWall) {
    LevelRecord r = game::climbLevel(30);
    r.towerFrame = {true, true};
    r.start = {160, 500};
    game::defineLevelScene(*game, r);
    enter("Levels.Level30");
    const Names order = drawingOrder();
    // Only the first five names are compared, so the square and the objects after the frame do not
    // matter here.
    EXPECT_EQ(Names(order.begin(), order.begin() + 5),
              (Names{"BackGround", "wallLeft", "wallRight", "roof", "ground"}));
    EXPECT_EQ(named("wallRight")->y, 200);
}

TEST_F(FloorTest, PlayerSlotAfterANamedObject) {
    LevelRecord r = game::climbLevel(31);
    r.start = {160, 500};
    r.objects = {game::platform("platform1", {50, 10}, {100, 300}), game::platform("platform2", {50, 10}, {200, 300})};
    // The square is drawn straight after this object, which splits the record's list in two:
    // platform1 lies under the square and platform2 over it.
    r.playerAfter = "platform1";
    game::defineLevelScene(*game, r);
    enter("Levels.Level31");
    EXPECT_EQ(drawingOrder(),
              concat({floortest::kFrame, {"platform1"}, floortest::kSquareFirst, {"platform2"}, floortest::kTopLayer}));
}

}  // namespace
