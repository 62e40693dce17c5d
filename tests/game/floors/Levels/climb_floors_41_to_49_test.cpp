// "Floor 41" to "Floor 49" and the "Top Floor", the building world, as they
// are played and left: the purple palette that leaves windows and the sign
// alone, the records' house strips, sign and gate delays, the window grids,
// house faces that bounce and never give a walljump, and the music fade at
// the end of the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "game/floors/mechanics/house_blocks.h"
#include "tests/game/floors/Levels/building_floors.h"
#include "tests/game/floors/Levels/climb_floors.h"
#include "tests/game/floors/scene_case_name.h"
#include "tests/game/floors/shown_floor_fixture.h"

namespace {

using floortest::FloorTest;
using floortest::ShownFloorTest;

// Plays the building-world floors in the engine and reads back what is drawn, how the square
// bounces and what the gate does to the music, and checks the same floors' records as plain data.
// A played test enters a scene first, because named(), visit() and square() read the scene on
// show, and then moves the clock itself before it looks. The record tests loop over
// buildingFloorRecords() and enter no scene. Scene and level numbers run one behind the labels:
// Levels.Level42, with levelNumber 42, is Floor 43.
class PurpleFloors : public ShownFloorTest, public ::testing::WithParamInterface<floortest::ClimbFloor> {};

TEST_P(PurpleFloors, TakeThePurplePaletteWhileWindowsAndTheSignKeepTheirOwnFills) {
    enter(GetParam().scene);
    // The fills below are compared exactly, so they must have come to rest; they are read two
    // seconds after the entry, not at once.
    engine.advanceMs(2000);
    EXPECT_EQ(named("BackGround")->fill, game::palettes::purple.background);
    for (const char* name : {"ground", "house2"}) EXPECT_EQ(named(name)->fill, game::palettes::purple.structure);
    // Kinds are told apart by address, which works because each game::kinds entry is one shared
    // object. Objects of a kind not named here are passed over.
    for (const game::PlacedObject& placed : visit().objects().all()) {
        if (placed.kind == &game::kinds::litWindow) {
            EXPECT_EQ(named(placed.name)->fill, game::kLitWindow);
        }
        if (placed.kind == &game::kinds::darkWindow) {
            EXPECT_EQ(named(placed.name)->fill, game::kDarkGrey);
        }
        if (placed.kind == &game::kinds::signText) {
            EXPECT_EQ(named(placed.name)->fill, game::kDarkGrey);
            EXPECT_EQ(named(placed.name)->text, "夢");
            EXPECT_EQ(named(placed.name)->fontSize, 30);
        }
        // Strips follow the structure colour like the house they belong to, unlike the windows and
        // the sign, whose fills are fixed constants.
        if (placed.kind == &game::kinds::houseStrip) {
            EXPECT_EQ(named(placed.name)->fill, game::palettes::purple.structure);
        }
    }
}

// The bounds are level numbers, so 40 stands for Floor 41 and 48 for Floor 49.
INSTANTIATE_TEST_SUITE_P(Records, PurpleFloors, ::testing::ValuesIn(floortest::climbFloors(40, 48)),
                         floortest::NamedByScene{});

// ---- the records as data -----------------------------------------------------------

const game::LevelObject* find(const game::LevelRecord& record, const std::string& name) {
    // Returns the first match as a pointer into the record's own list. Callers compare that
    // address with other entries, so the record must outlive the pointer and must not be copied in
    // between.
    for (const game::LevelObject& object : record.objects)
        if (object.name == name) return &object;
    // Null is an ordinary answer here: a block on the ground has no strip, and a floor may have no
    // sign.
    return nullptr;
}

// Checks the pairing from both sides: a house has a strip exactly when its lower edge is above the
// ground, and a strip must have a house.
TEST(BuildingRecords, HouseStripsLieOnTheirBlocksLowerEdgesAndOnlyBlocksAboveTheGroundHaveOne) {
    for (const game::LevelRecord& r : floortest::buildingFloorRecords()) {
        SCOPED_TRACE(r.sceneName);
        for (std::size_t i = 0; i < r.objects.size(); ++i) {
            const game::LevelObject& o = r.objects[i];
            if (o.kind == &game::kinds::house) {
                // y grows downward, so centre plus half the height is the lower edge. A block
                // centred at y 100 and 200 high ends at 200 and needs a strip; an edge at exactly
                // 490 needs none.
                const bool aboveGround = o.centre.y + o.size.y / 2 < 490;
                EXPECT_EQ(find(r, o.name + "U") != nullptr, aboveGround) << o.name;
            }
            if (o.kind != &game::kinds::houseStrip) continue;
            // Dropping the last letter undoes the "U" suffix, so "house2U" leads back to "house2".
            const game::LevelObject* block = find(r, o.name.substr(0, o.name.size() - 1));
            // Must stop the test on null, since the lines below read through block.
            ASSERT_NE(block, nullptr) << o.name;
            EXPECT_EQ(block->kind, &game::kinds::house);
            // Comparing addresses proves position as well as name: the block has to be the entry
            // directly before its strip, not just somewhere in the list.
            EXPECT_EQ(&r.objects[i - 1], block) << "right after its block";
            EXPECT_EQ(o.size.x, block->size.x);
            EXPECT_EQ(o.size.y, 1);
            EXPECT_EQ(o.centre.x, block->centre.x);
            // Half a unit of tolerance lets a strip sit on a whole number when its block ends
            // between two: an edge at 200.5 accepts 200 or 201.
            EXPECT_NEAR(o.centre.y, block->centre.y + block->size.y / 2, 0.5f);
        }
    }
}

TEST(BuildingRecords, TheSignStandsOnItsBlockAfterTheGateAndBeforeTheDiamond) {
    // Floors without a sign are skipped, so without this count the test would still pass if the
    // signs vanished from the records.
    int signs = 0;
    for (const game::LevelRecord& r : floortest::buildingFloorRecords()) {
        const game::LevelObject* sign = find(r, "Texten2");
        if (!sign) continue;
        SCOPED_TRACE(r.sceneName);
        ++signs;
        EXPECT_EQ(sign->kind, &game::kinds::signText);
        EXPECT_EQ(sign->text, "夢");
        EXPECT_EQ(sign->fontSize, 30);
        EXPECT_EQ(sign->centre.x, 82);
        EXPECT_EQ(sign->centre.y, 78);
        // The diamond is not an entry of objects, which is why the sign can be the last one and
        // still come before it.
        EXPECT_EQ(&r.objects.back(), sign) << "the last of the list: the diamond follows";
    }
    EXPECT_EQ(signs, 3) << "Floors 42, 43 and 49";
}

TEST(BuildingRecords, TheGateDelayAndMusicFadeAreTheirOwnOnFloorsFortyThreeAndFortyNine) {
    for (const game::LevelRecord& r : floortest::buildingFloorRecords()) {
        SCOPED_TRACE(r.sceneName);
        // Level number 42 is Floor 43, the one floor here that waits two seconds at its gate.
        EXPECT_EQ(r.gateDelayMs, r.levelNumber == 42 ? 2000 : 1000);
        EXPECT_EQ(r.musicFadeAtExit, r.levelNumber == 48);
        // The order changes within the world: up to level number 46 the roof comes after the
        // walls, from 47 on it does not.
        EXPECT_EQ(r.towerFrame.roofAfterWalls, r.levelNumber <= 46);
        EXPECT_EQ(r.paletteIndex, 5);
    }
}

// ---- window grids ---------------------------------------------------------------

struct GridCase {
    std::string scene;
    // windows counts drawn objects and cells counts distinct centres; 54 windows in 45 cells means
    // nine are covered by a later one.
    std::size_t windows, cells;
    std::set<std::pair<float, float>> darkShown;  // the cells whose top window is dark
};
// Googletest finds this by the argument's type, so it has to stay in the namespace of GridCase. It
// keeps failure messages to the scene name.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.scene; }

const std::set<std::pair<float, float>> kTallBuildingDark{{80, 190}, {60, 210}, {60, 330}, {80, 350}, {80, 410}};

// A plain TEST_F further down uses this fixture too and has no parameter, so shared setup must not
// call GetParam().
class WindowGrids : public FloorTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(WindowGrids, StandWhollyInsideTheirBlocksWithTheLastWindowOfACellOnTop) {
    const GridCase& c = GetParam();
    enter(c.scene);
    std::vector<const vx::DisplayObject*> houses;
    std::vector<std::pair<std::pair<float, float>, const vx::DisplayObject*>> windows;  // drawing order
    for (vx::ObjectId id : engine.display.children(content())) {
        const vx::DisplayObject* o = engine.display.get(id);
        // The prefix test also matches the strips, which are named after their houses; they are
        // one unit high, and the height check keeps them out.
        if (o->name.rfind("house", 0) == 0 && o->height > 1) houses.push_back(o);
        if (o->name.rfind("window", 0) == 0) windows.push_back({{o->x, o->y}, o});
    }
    EXPECT_EQ(windows.size(), c.windows);
    std::map<std::pair<float, float>, const vx::DisplayObject*> top;
    for (const auto& [cell, window] : windows) {
        // Windows arrive in drawing order and assignment overwrites, so the entry left for a cell
        // is the window the player sees.
        top[cell] = window;
        EXPECT_EQ(window->width, 10);
        EXPECT_EQ(window->height, 10);
        EXPECT_EQ(engine.physics.bodyDef(visit().objects()[window->name])->myName, "ground");
        const bool inside = std::any_of(houses.begin(), houses.end(), [&](const vx::DisplayObject* h) {
            // Half of the 10-unit side is 5, so a window at (80, 190) covers x 75 to 85 and y 185
            // to 195. One house must hold that whole square; straddling two blocks fails.
            return window->x - 5 >= h->x - h->width / 2 && window->x + 5 <= h->x + h->width / 2 &&
                   window->y - 5 >= h->y - h->height / 2 && window->y + 5 <= h->y + h->height / 2;
        });
        EXPECT_TRUE(inside) << window->name << " at " << window->x << "," << window->y;
    }
    EXPECT_EQ(top.size(), c.cells);
    std::set<std::pair<float, float>> darkShown;
    for (const auto& [cell, window] : top) {
        // Dark cells are collected and any other fill must be the lit colour, so a window tinted
        // by the palette fails here.
        if (window->fill == game::kDarkGrey)
            darkShown.insert(cell);
        else
            EXPECT_EQ(window->fill, game::kLitWindow) << window->name;
    }
    // Comparing whole sets catches a missing dark window as well as one too many.
    EXPECT_EQ(darkShown, c.darkShown);
}

// Levels.Level42 spells out its own dark cells because, unlike the tall building's shared set, it
// does not show (60, 210) dark.
INSTANTIATE_TEST_SUITE_P(Floors, WindowGrids,
                         ::testing::Values(GridCase{"Levels.Level40", 42, 42, kTallBuildingDark},
                                           GridCase{"Levels.Level41", 54, 54, kTallBuildingDark},
                                           // (60, 190) holds a dark window under a lit one.
                                           GridCase{
                                               "Levels.Level42", 54, 45, {{80, 190}, {60, 330}, {80, 350}, {80, 410}}},
                                           GridCase{"Levels.Level46", 9, 9, {{160, 100}}},
                                           GridCase{"Levels.Level47", 18, 18, {{120, 100}, {200, 140}, {200, 220}}},
                                           GridCase{"Levels.Level48", 54, 54, kTallBuildingDark}),
                         floortest::NamedByScene{});

// A floor that numbers its windows itself: window12 upward, in drawing order,
// each in the cell the floor gives its number, dark where it says so.
struct NumberedWindow {
    int number;
    float x, y;
    bool dark;
};

class NumberedWindows : public FloorTest {
protected:
    // Takes the table by value because it sorts it; callers may list windows in whatever order
    // reads best.
    void expectWindows(const std::string& scene, std::vector<NumberedWindow> expected) {
        enter(scene);
        std::sort(expected.begin(), expected.end(),
                  [](const NumberedWindow& a, const NumberedWindow& b) { return a.number < b.number; });
        std::vector<const vx::DisplayObject*> shown;  // drawing order
        for (vx::ObjectId id : engine.display.children(content()))
            if (engine.display.get(id)->name.rfind("window", 0) == 0) shown.push_back(engine.display.get(id));
        // Stops on a size mismatch, because the loop indexes expected with positions taken from
        // shown.
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const NumberedWindow& e = expected[i];
            SCOPED_TRACE("window" + std::to_string(e.number));
            // Checks the table itself: after sorting, entry 0 must be 12, entry 1 must be 13 and
            // so on, so a repeated or skipped number shows up.
            EXPECT_EQ(e.number, int(12 + i)) << "the numbers run on without a gap";
            EXPECT_EQ(shown[i]->name, "window" + std::to_string(e.number));
            EXPECT_EQ(shown[i]->x, e.x);
            EXPECT_EQ(shown[i]->y, e.y);
            EXPECT_EQ(shown[i]->fill, e.dark ? game::kDarkGrey : game::kLitWindow);
        }
    }
};

// Nine windows climb x 120 from y 420 to 100 in steps of 40 as 12 to 20, and nine descend x 200 as
// 21 to 29.
TEST_F(NumberedWindows, Floor48RunsUpTheLeftBlockThenDownTheRightOne) {
    expectWindows("Levels.Level47", {{12, 120, 420, false},
                                     {13, 120, 380, false},
                                     {14, 120, 340, false},
                                     {15, 120, 300, false},
                                     {16, 120, 260, false},
                                     {17, 120, 220, false},
                                     {18, 120, 180, false},
                                     {19, 120, 140, false},
                                     {20, 120, 100, true},
                                     {21, 200, 100, false},
                                     {22, 200, 140, true},
                                     {23, 200, 180, false},
                                     {24, 200, 220, true},
                                     {25, 200, 260, false},
                                     {26, 200, 300, false},
                                     {27, 200, 340, false},
                                     {28, 200, 380, false},
                                     {29, 200, 420, false}});
}

TEST_F(NumberedWindows, Floor49NumbersItsGridRowByRowAsItsTableDoes) {
    // Row y, then the numbers at x 60, 80 and 100.
    const std::vector<std::pair<float, std::array<int, 3>>> rows = {
        {110, {65, 61, 57}}, {130, {64, 60, 56}}, {150, {63, 59, 55}}, {170, {62, 58, 54}}, {190, {26, 20, 21}},
        {210, {25, 19, 15}}, {230, {24, 18, 13}}, {250, {23, 17, 14}}, {270, {22, 16, 12}}, {290, {27, 36, 45}},
        {310, {28, 37, 46}}, {330, {29, 38, 47}}, {350, {30, 39, 48}}, {370, {31, 40, 49}}, {390, {32, 41, 50}},
        {410, {33, 42, 51}}, {430, {34, 43, 52}}, {450, {35, 44, 53}}};
    // Number 20 stands in the middle column of row 190, at (80, 190). The five numbers land on the
    // cells of kTallBuildingDark, so both tables must change together.
    const std::set<int> dark = {20, 25, 29, 39, 42};
    std::vector<NumberedWindow> expected;
    for (const auto& [y, numbers] : rows)
        for (std::size_t column = 0; column < 3; ++column)
            expected.push_back({numbers[column], 60 + 20 * float(column), y, dark.count(numbers[column]) > 0});
    expectWindows("Levels.Level48", expected);
}

TEST_F(WindowGrids, StackedWindowsAndTheSignFadeToWhiteWithTheRestAtAGameOver) {
    // With one life left, the spike hit below ends the game instead of leading to a respawn.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter("Levels.Level42");
    engine.advanceMs(500);
    visit().spikeHit();
    engine.advanceMs(200 + 2000 + 20);
    // Selecting by the kind's fade setting, not by what is visible, brings in windows hidden under
    // others too.
    for (const game::PlacedObject& placed : visit().objects().all())
        if (placed.kind->gameOverFade == game::KindFade::ToWhite) {
            EXPECT_EQ(named(placed.name)->fill, (vx::Color{1, 1, 1, 1})) << placed.name;
        }
}

// ---- house faces ------------------------------------------------------------------

struct FaceCase {
    std::string scene, object;
    vx::Vec2 from;
    std::string key;  // held toward the face
    float vy;         // what every contact event leaves the square with
};
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.scene << " " << c.object; }

class Faces : public FloorTest, public ::testing::WithParamInterface<FaceCase> {};

// Records the square's vertical speed at every contact with the named object, so a later contact
// with a different result fails as well as the first.
TEST_P(Faces, AHouseFaceGivesTheAutoBounceAndNeverTheWalljump) {
    const FaceCase& c = GetParam();
    enter(c.scene);
    engine.advanceMs(300);
    std::vector<float> after;
    engine.physics.onCollision(visit().objects()[c.object],
                               [&](const vx::CollisionEvent&) { after.push_back(squareVy()); });
    teleport(c.from.x, c.from.y);
    engine.input.queueKey(true, c.key);
    // Gives the square at most 30 frames to arrive and stops at the first contact; the ten frames
    // after the key is released catch further ones.
    for (int frame = 0; frame < 30 && after.empty(); ++frame) engine.advanceFrames(1);
    engine.input.queueKey(false, c.key);
    engine.advanceFrames(10);
    // Without this check an approach that never touches the object would pass, since the loop over
    // an empty list compares nothing.
    ASSERT_FALSE(after.empty()) << "the square never reached " << c.object;
    ASSERT_NE(square(), nullptr) << "died on the way";
    for (float vy : after) EXPECT_EQ(vy, c.vy);
}

INSTANTIATE_TEST_SUITE_P(Floors, Faces,
                         ::testing::Values(FaceCase{"Levels.Level40", "house2", {140, 240}, "left", -240},
                                           FaceCase{"Levels.Level43", "house2", {285, 420}, "left", -240},
                                           FaceCase{"Levels.Level43", "wallRight", {295, 420}, "right", -200},
                                           FaceCase{"Levels.Level46", "house2", {140, 200}, "right", -240},
                                           FaceCase{"Levels.Level46", "house2", {180, 200}, "left", -240},
                                           FaceCase{"Levels.Level47", "house2", {145, 200}, "left", -240},
                                           FaceCase{"Levels.Level47", "house", {175, 280}, "right", -240}),
                         [](const auto& info) {
                             // The index keeps names unique, as Levels.Level46 lists house2 twice.
                             // Googletest rejects duplicate names and characters such as the dot
                             // in a scene name.
                             return floortest::sceneCaseName(info.param.scene) + "_" + info.param.object + "_" +
                                    std::to_string(info.index);
                         });

TEST_F(Faces, ASquareRisingIntoAHouseStripStopsWithoutABounceAndThePassageFloorThrowsItUp) {
    enter("Levels.Level42");
    engine.advanceMs(300);
    teleport(60, 235);  // in the passage between the split building's blocks
    engine.physics.setLinearVelocity(state().player, 0, -240);
    // Smaller y is higher, so highest starts at a large value and is lowered by min; rising speeds
    // are negative, so lowestVy ends as the strongest upward throw.
    float highest = 1000, lowestVy = 0;
    for (int frame = 0; frame < 12; ++frame) {
        engine.advanceFrames(1);
        highest = std::min(highest, square()->y);
    }
    // The limit comes to 208; a smaller y would mean the square had risen into the strip.
    EXPECT_GE(highest, 205 + 3.5f - 0.5f) << "stopped under houseU";
    EXPECT_GT(squareVy(), -100) << "no bounce off the strip";
    for (int frame = 0; frame < 60; ++frame) {
        engine.advanceFrames(1);
        lowestVy = std::min(lowestVy, squareVy());
    }
    EXPECT_LE(lowestVy, -200) << "the lower block's top bounces it";
    EXPECT_NE(square(), nullptr);
}

// ---- gates and music --------------------------------------------------------------

class EndOfTheBuildingWorld : public FloorTest {};

TEST_F(EndOfTheBuildingWorld, FloorFortyNinesGateFadesTheMusicAndTheDispatcherOpensTheTopFloorWithItsTrack) {
    enterByProgress(48, 1100);
    ASSERT_EQ(engine.scenes.current(), "Levels.Level48");
    const std::size_t before = engine.audio.log().size();
    visit().CollisionGate2();
    // Read before the clock moves, so the fade has to be requested by the touch itself and not by
    // the end of the gate delay.
    EXPECT_TRUE(fadedOut(before, 5)) << "at the touch";
    // One second of gate delay, another second for the dispatcher to open the next floor, and 40
    // ms of margin.
    engine.advanceMs(1000 + 1000 + 40);
    EXPECT_EQ(engine.scenes.current(), "Levels.Level49");
    engine.advanceMs(20);
    bool ending = false;
    for (const vx::AudioRequest& r : engine.audio.log())
        if (r.op == "play" && r.file == "Ending.mp3") ending = true;
    EXPECT_TRUE(ending);
}

TEST_F(EndOfTheBuildingWorld, TheOtherBuildingFloorsLeaveTheTrackPlaying) {
    for (int level = 40; level <= 47; ++level) {
        SCOPED_TRACE(level);
        setSaved(game::savedFiles::UnlockedLevels, state().UnlockedLevels, level);
        enter("Levels.Level" + std::to_string(level));
        const std::size_t before = engine.audio.log().size();
        visit().CollisionGate2();
        engine.advanceFrames(1);
        EXPECT_FALSE(fadedOut(before, 5));
        // Quits the floor while its gate delay is still running, so the next round does not start
        // with this one's scene change pending.
        tap(300, -20);
    }
}

TEST_F(EndOfTheBuildingWorld, AQuitDuringFloorFortyThreesLongGateDelayKeepsItsProgress) {
    setSaved(game::savedFiles::UnlockedLevels, state().UnlockedLevels, 42);
    enter("Levels.Level42");
    visit().CollisionGate2();
    // 1500 ms lies inside this floor's 2000 ms delay; on a floor with the usual 1000 ms the gate
    // would already have saved and left.
    engine.advanceMs(1500);
    tap(300, -20);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    // The touch raises the number in memory, but the file is written only when the delay ends, so
    // it still holds 42.
    EXPECT_EQ(readFile("UnlockedLevels.json"), "42");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

}  // namespace
