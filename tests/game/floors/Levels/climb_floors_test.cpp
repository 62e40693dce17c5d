// Every climb floor from "Floor 6" to the "Top Floor" as it is built and
// left: drawing order and label, the square at its start and, after a death,
// at its respawn point; a quit or a game over, during the reveal or after
// it, leaves no timer behind. As far as the fire world each floor takes its
// world's palette, and every floor's gate stores the next floor's number and
// saves it after the floor's gate delay.
#include <gtest/gtest.h>

#include "tests/game/floors/Levels/climb_floors.h"
#include "tests/game/floors/scene_case_name.h"
#include "tests/game/floors/shown_floor_fixture.h"
#include "tests/game/runtime/world_palettes.h"

namespace {

class ClimbFloors : public floortest::ShownFloorTest, public ::testing::WithParamInterface<floortest::ClimbFloor> {};

TEST_P(ClimbFloors, BuildInDrawingOrderWithTheSquareAtItsStartAndBackAtItsRespawnPoint) {
    const floortest::ClimbFloor& c = GetParam();
    enter(c.scene);
    EXPECT_EQ(drawingOrder(), c.drawingOrder);
    EXPECT_EQ(named("FloorText")->text, c.label);
    expectStartThenRespawnAfterDyingOn(c.deadly);
}

TEST_P(ClimbFloors, QuitAndGameOverLeaveNoTimer) {
    for (const double moment : {0.0, 2500.0}) {
        SCOPED_TRACE(std::to_string(moment) + " ms after the show");
        enterFloor(GetParam().scene);
        at(moment);
        tap(300, -20);
        ASSERT_EQ(engine.scenes.current(), "menuLoad");
        EXPECT_EQ(engine.timers.pendingCount(), 0u);
        setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
        enterFloor(GetParam().scene);
        at(moment);
        visit().spikeHit();
        at(moment + 200 + 4000 + 20);
        EXPECT_EQ(engine.scenes.current(), "menuLoad");
        EXPECT_EQ(engine.timers.pendingCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, ClimbFloors, ::testing::ValuesIn(floortest::climbFloors()),
                         floortest::NamedByScene{});

class ClimbWorlds : public ClimbFloors {
protected:
    const game::WorldPalette& palette() {
        using namespace gametest::palettes;
        const int level = visit().record().levelNumber;
        return level < 10 ? kGreen : level < 20 ? kYellow : level < 30 ? kBlue : kOrange;
    }
};

TEST_P(ClimbWorlds, TakeTheirWorldsPaletteWithRedLavaAndRedDeadlyWalls) {
    enterFloor(GetParam().scene);
    at(2000);
    EXPECT_EQ(named("BackGround")->fill, palette().background);
    EXPECT_EQ(named("ground")->fill, palette().structure);
    if (named("lava")) {
        EXPECT_EQ(named("lava")->fill, gametest::palettes::kLavaRed);
    }
    const bool deadlyWalls = visit().record().wallMode == game::WallMode::Deadly;
    EXPECT_EQ(named("wallLeft")->fill, deadlyWalls ? gametest::palettes::kLavaRed : palette().structure);
}

INSTANTIATE_TEST_SUITE_P(Records, ClimbWorlds, ::testing::ValuesIn(floortest::climbFloors(5, 39)),
                         floortest::NamedByScene{});

class ClimbGates : public ClimbFloors {};

TEST_P(ClimbGates, StoreTheNextFloorsNumberAtTheTouchAndSaveItAfterTheGateDelayLeavingNoTimer) {
    enterFloor(GetParam().scene);
    at(500);
    const game::LevelRecord& r = visit().record();
    const int unlock = r.levelNumber + 1;
    visit().CollisionGate2();
    EXPECT_EQ(state().UnlockedLevels, unlock);
    at(500 + r.gateDelayMs - 20);
    EXPECT_EQ(engine.scenes.current(), GetParam().scene);
    at(500 + r.gateDelayMs + 20);
    EXPECT_EQ(engine.scenes.current(), "levelChanger");
    EXPECT_EQ(readFile("UnlockedLevels.json"), std::to_string(unlock));
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Records, ClimbGates, ::testing::ValuesIn(floortest::climbFloors(5, 48)),
                         floortest::NamedByScene{});

}  // namespace
