// Every climb floor from "Floor 6" to the "Top Floor" as it is built and
// left: drawing order and label, the square at its start and, after a death,
// at its respawn point; a quit or a game over, during the reveal or after
// it, leaves no timer behind.
#include <gtest/gtest.h>

#include "tests/game/floors/climbFloors.h"
#include "tests/game/floors/sceneCaseName.h"
#include "tests/game/floors/shownFloorFixture.h"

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

}  // namespace
