// "Floor -11" to "Floor -21", the floors with an exit gate, as they are
// played: the exit gate with its delay, and the two spikes of "Floor -20" on
// one spot.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/floors/descentFloorFixture.h"
#include "tests/game/floors/floorNames.h"
#include "tests/game/floors/sceneCaseName.h"

namespace {

using floortest::FloorTest;
using floortest::Names;

// The dispatcher the gate hands over to is an empty scene, so every timer
// still pending afterwards is the floor's.
class RedWorld : public floortest::DescentFloorTest {
protected:
    RedWorld() { standIn("levelChanger2"); }
};

TEST_P(RedWorld, TheGateStoresItsNumberAndAfterItsDelaySavesItAndOpensTheDispatcher) {
    touchTheGateAndWaitOutItsDelay();
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Records, RedWorld, ::testing::ValuesIn(floortest::redDescentFloors()),
                         floortest::NamedByScene{});

}  // namespace

TEST_F(FloorTest, FloorMinus20sTwoSpikesOnOneSpotCostOneLifeAndOneBurst) {
    enter("LevelDec.Level21Dec");
    teleport(130, 120);
    engine.advanceFrames(3);
    EXPECT_EQ(square(), nullptr);
    EXPECT_EQ(state().numberOfLifes, 4);
    const Names order = drawingOrder();
    EXPECT_EQ(std::count(order.begin(), order.end(), "debris"), 3);
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, visit().record().respawn->x);
}
