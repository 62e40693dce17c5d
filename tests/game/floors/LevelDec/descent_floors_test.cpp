// Every descent floor with an exit gate, from "Floor 0" to "Floor -21", as it
// is built, uncovered, played and left: drawing order and label, the reveal
// with its world's palette, a death and the respawn on top of its slab, the
// exit gate with its delay and the dispatcher's next floor, the game over
// that sends the descent back to "Floor 0", and the quit.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/floors/levelChanger2.h"
#include "game/floors/level_dispatcher.h"
#include "tests/game/floors/LevelDec/descent_floor_fixture.h"
#include "tests/game/floors/floor_names.h"
#include "tests/game/floors/scene_case_name.h"
#include "tests/game/runtime/world_palettes.h"

namespace {

using floortest::concat;
using floortest::Names;

const vx::Color kHazardGrey{0.3f, 0.3f, 0.3f, 1};

void expectColour(const vx::Color& shown, const vx::Color& expected, const std::string& what) {
    EXPECT_NEAR(shown.r, expected.r, 0.01) << what;
    EXPECT_NEAR(shown.g, expected.g, 0.01) << what;
    EXPECT_NEAR(shown.b, expected.b, 0.01) << what;
}

class DescentFloors : public floortest::DescentFloorTest {
protected:
    // From "Floor -21" on the orange floors uncover toward the bottom.
    bool orange() { return record().levelNumber >= 22; }
    const game::WorldPalette& palette() {
        using namespace gametest::palettes;
        return record().levelNumber <= 11 ? kGreen : orange() ? kOrange : kRed;
    }
};

TEST_P(DescentFloors, BuildInDrawingOrderWithTheSquareFirstAndTheLabelAbove) {
    enter(record().sceneName);
    Names objects;
    for (const game::LevelObject& o : record().objects) objects.push_back(o.name);
    const Names diamond = record().diamond ? Names{"coin1"} : Names{};
    EXPECT_EQ(drawingOrder(),
              concat({floortest::kFrame, floortest::kSquareFirst, objects, diamond, floortest::kTopLayer}));
    const vx::DisplayObject& label = *named("FloorText");
    EXPECT_EQ(label.text, record().label.text);
    EXPECT_EQ(label.fontSize, record().label.size);
    EXPECT_EQ(label.x, 160);
    EXPECT_EQ(label.y, -25);
    EXPECT_EQ(square()->x, record().start.x);
    EXPECT_EQ(square()->y, record().start.y);
}

TEST_P(DescentFloors, UncoverTowardTheirSideWhileTheirWorldsPaletteTweensIn) {
    enter(record().sceneName);
    engine.advanceMs(500);
    EXPECT_NEAR(named("whiteBox")->y, orange() ? 375 : 125, 3) << "halfway to y " << (orange() ? 500 : 0);
    engine.advanceMs(1500);
    expectColour(named("BackGround")->fill, palette().background, "background");
    expectColour(named("box")->fill, palette().background, "box");
    for (const char* tinted : {"ground", "wallLeft", "platform1", "platform1U"})
        expectColour(named(tinted)->fill, palette().structure, tinted);
    EXPECT_EQ(named(GetParam().deadly)->fill, kHazardGrey);
    if (named("spike")) {
        EXPECT_EQ(named("spike")->fill, kHazardGrey);
    }
    EXPECT_EQ(named("gate")->fill, kHazardGrey);
}

// Some respawn points lie inside the slab they are over ("Floor -4" and
// "Floor -5" wholly, "Floor -2" by half a unit): wherever it is made, the
// square must come out on top and bounce on as after the start.
TEST_P(DescentFloors, AfterADeathTheSquareComesBackOnTopOfItsSlabAndBouncesOn) {
    ASSERT_NO_FATAL_FAILURE(dieAndComeBack());
    const float slabTop = respawnSlabTop();
    float highest = 1000, lowestSpeed = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        engine.advanceFrames(1);
        ASSERT_NE(square(), nullptr) << "frame " << frame;
        if (frame >= 3) {
            EXPECT_LE(square()->y + 3.5f, slabTop + 0.5f) << "frame " << frame;
        }
        highest = std::min(highest, square()->y);
        lowestSpeed = std::min(lowestSpeed, squareVy());
    }
    EXPECT_LT(highest, record().start.y) << "up above where the floor started it";
    EXPECT_LT(lowestSpeed, -200) << "bouncing";
    EXPECT_EQ(square()->x, record().respawn->x) << "nothing pushed it aside";
    EXPECT_EQ(state().numberOfLifes, 4);
}

TEST_P(DescentFloors, TheGateStoresItsNumberAndAfterItsDelayTheDispatcherOpensTheNextFloorAfterItsWait) {
    touchTheGateAndWaitOutItsDelay();
    engine.advanceMs(game::dispatchEntry(game::levelChanger2(), record().levelNumber)->waitMs);
    EXPECT_EQ(engine.scenes.current(), "LevelDec.Level" + std::to_string(record().levelNumber + 1) + "Dec");
}

// With an empty scene for the dispatcher, every timer still pending once the
// floor has handed over would be the floor's.
TEST_P(DescentFloors, TheGateLeavesNoTimerBehindOnceTheFloorHandsOver) {
    standIn("levelChanger2");
    touchTheGateAndWaitOutItsDelay();
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_P(DescentFloors, AGameOverSendsTheDescentBackToFloorZeroAndLeavesNoTimer) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter(record().sceneName);
    engine.advanceMs(300);
    ASSERT_TRUE(dies(GetParam().deadly));
    engine.advanceMs(200);
    EXPECT_EQ(state().UnlockedLevelsDec, 0);
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "0");
    EXPECT_EQ(square(), nullptr);
    engine.advanceMs(4000);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_P(DescentFloors, QuittingSavesNothingAndLeavesNoTimer) {
    enter(record().sceneName);
    engine.advanceMs(2500);
    tap(300, -20);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), std::to_string(record().levelNumber - 1));
    EXPECT_EQ(state().numberOfLifes, 5);
}

INSTANTIATE_TEST_SUITE_P(GreenWorld, DescentFloors, ::testing::ValuesIn(floortest::greenDescentFloors()),
                         floortest::NamedByScene{});
INSTANTIATE_TEST_SUITE_P(RedWorld, DescentFloors, ::testing::ValuesIn(floortest::redDescentFloors()),
                         floortest::NamedByScene{});

}  // namespace
