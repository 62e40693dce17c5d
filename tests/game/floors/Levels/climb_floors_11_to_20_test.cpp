// "Floor 11" to "Floor 20", the yellow world, as they are played: stacked
// spikes, Floor 18's hidden spike, Floor 15's still spikes and the sliding
// spikes of Floor 20.
#include <gtest/gtest.h>

#include "tests/game/floors/floor_names.h"
#include "tests/game/floors/shown_floor_fixture.h"
#include "tests/game/runtime/game_fixture.h"

namespace {

using floortest::FloorTest;
using floortest::numbered;
using floortest::ShownFloorTest;

// Plays floors of the yellow world and checks what their spikes do to the square. Each Stack is a
// spot where the square must lose one life, not one per spike; the other tests cover a spike that
// can't be reached, spikes that stay still and spikes that slide. The sliding test follows one
// clock through at(), so its moments must stay in rising order.
struct Stack {
    std::string scene;
    float x, y;
};
// Prints the position too, because two of the scenes appear twice in the list.
void PrintTo(const Stack& s, std::ostream* os) { *os << s.scene << " at " << s.x << " " << s.y; }

class StackedSpikes : public FloorTest, public ::testing::WithParamInterface<Stack> {};

TEST_P(StackedSpikes, CostOneLifeTogether) {
    enter(GetParam().scene);
    teleport(GetParam().x, GetParam().y);
    engine.advanceFrames(3);
    EXPECT_EQ(square(), nullptr);
    EXPECT_EQ(state().numberOfLifes, 4);
    // The saved count must agree with the one in memory.
    EXPECT_EQ(readFile("numberOfLifes.json"), "4");
}

INSTANTIATE_TEST_SUITE_P(Spots, StackedSpikes,
                         ::testing::Values(Stack{"Levels.Level12", 150, 400}, Stack{"Levels.Level17", 300, 50},
                                           Stack{"Levels.Level17", 300, 150}, Stack{"Levels.Level18", 20, 50},
                                           Stack{"Levels.Level18", 300, 350}),
                         gametest::NamedAsPrinted{});

TEST_F(FloorTest, FloorEighteensSpikeInsideThePlatformIsDrawnUnderItAndNeverReached) {
    enter("Levels.Level17");
    teleport(20, 244);  // on the platform's left end, right above the spike it hides
    engine.advanceFrames(4);
    ASSERT_NE(square(), nullptr);
    EXPECT_LT(squareVy(), 0) << "an ordinary auto-bounce";
    EXPECT_EQ(state().numberOfLifes, 5);
}

TEST_F(FloorTest, FloorFifteensSpikesNeverMove) {
    enter("Levels.Level14");
    engine.advanceMs(8000);
    for (const std::string& name : numbered("spike", 1, 8)) EXPECT_EQ(named(name)->x, 245) << name;
}

TEST_F(ShownFloorTest, FloorTwentysSpikesSlideDownTheWallsAndBackWithoutRestUntilTheFloorIsLeft) {
    enterFloor("Levels.Level19");
    // Each leg covers 270 units in 1500 ms at an even speed, starting at 3000. Half way, at 3750,
    // the spikes are at 100 + 135 = 235; they reach 370 at 4500 and are back at 100 at 6000.
    const std::vector<std::pair<double, float>> samples{{2990, 100}, {3750, 235}, {4500, 370}, {5250, 235},
                                                        {6000, 100}, {6750, 235}, {7500, 370}};
    for (const auto& [ms, expected] : samples) {
        at(ms);
        EXPECT_NEAR(named("spike")->y, expected, 0.01) << ms;
        EXPECT_NEAR(named("spike2")->y, expected, 0.01) << ms;
        EXPECT_EQ(named("spike")->x, 300);
        EXPECT_EQ(named("spike2")->x, 20);
    }
    at(8250);  // on the way up
    teleport(20, named("spike2")->y);
    engine.advanceFrames(2);
    EXPECT_EQ(square(), nullptr) << "deadly on the way";
    at(9750);  // on the way down again
    // Touches the gate in the middle of a leg, which would end at 10500.
    visit().CollisionGate2();
    at(10490);
    EXPECT_NEAR(named("spike")->y, 370, 1) << "the trip down runs on";
    at(10800);
    EXPECT_EQ(engine.scenes.current(), "levelChanger");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

}  // namespace
