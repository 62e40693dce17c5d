// "Floor -20"'s two spikes on one spot.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/floors/floor_fixture.h"
#include "tests/game/floors/floor_names.h"

namespace {

using floortest::FloorTest;
using floortest::Names;

}  // namespace

// Puts the square on a spot covered by two spikes and checks that the double contact counts as a
// single death, followed by a normal respawn.
TEST_F(FloorTest, FloorMinus20sTwoSpikesOnOneSpotCostOneLifeAndOneBurst) {
    enter("LevelDec.Level21Dec");
    teleport(130, 120);
    engine.advanceFrames(3);
    EXPECT_EQ(square(), nullptr);
    EXPECT_EQ(state().numberOfLifes, 4);
    const Names order = drawingOrder();
    // Three pieces make one burst; a second one would raise the count.
    EXPECT_EQ(std::count(order.begin(), order.end(), "debris"), 3);
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, visit().record().respawn->x);
}
