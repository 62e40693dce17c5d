// "Floor 11" to "Floor 20", the yellow world, as they are built and left:
// drawing order, start and respawn points, what their gates store and stacked
// spikes.
#include <gtest/gtest.h>

#include "tests/game/floors/shownFloorFixture.h"
#include "tests/game/runtime/gameFixture.h"
#include "tests/game/floors/floorNames.h"

namespace {

using floortest::FloorTest;
using floortest::ShownFloorTest;
using floortest::Names;
using floortest::numbered;
using floortest::concat;
using floortest::kGate;

// Builds the ten yellow floors from one table and checks each the same way, then looks closer at a
// few of them. A row is read twice: once for drawing order, label, start and respawn, and once for
// the final colours and the number stored at the gate. The cases after that put the square down by
// hand, on spots where it must lose a single life and on one where it must lose none. The closing
// tests follow spikes over time, some that stay put and two that slide, and end by leaving through
// the gate while a slide is under way.
struct FloorCase {
    std::string scene, label;
    Names objectList;
    std::string deadly;  // a spike to die on
    int unlock;
};
void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.scene; }

// Ends the lists of Floors 15 to 20, right after the gate. Floor 13 names its platform2 itself,
// because there it is drawn before the gate and has no platform2U.
const Names kGatePlatform{"platform2", "platform2U"};

class YellowFloors : public ShownFloorTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(YellowFloors, BuildInDrawingOrderWithTheSquareAtItsStartAndBackAtItsRespawnPoint) {
    const FloorCase& c = GetParam();
    enter(c.scene);
    // The comparison is exact and ordered. The names before and after c.objectList are the same on
    // these floors, so a row holds only what is drawn between the box and the coin.
    EXPECT_EQ(drawingOrder(),
              concat({{"BackGround", "wallLeft", "roof", "wallRight", "ground", "player", "box"}, c.objectList,
                      {"coin1", "FloorText", "lifeCounter", "whiteBox", "quit"}}));
    EXPECT_EQ(named("FloorText")->text, c.label);
    expectStartThenRespawnAfterDyingOn(c.deadly);
}

TEST_P(YellowFloors, TakeTheYellowPaletteAndStoreTheirUnlockNumberAtTheGate) {
    const FloorCase& c = GetParam();
    enter(c.scene);
    engine.advanceMs(2000);
    EXPECT_EQ(named("BackGround")->fill, (vx::Color{0.96f, 0.8f, 0.05f, 1}));
    EXPECT_EQ(named("ground")->fill, (vx::Color{0.86f, 0.7f, 0, 1}));
    // Calls the gate's handler directly instead of steering the square there. The state must hold
    // the new number as soon as the call returns; the scene and the saved file are checked a
    // second later.
    visit().CollisionGate2();
    EXPECT_EQ(state().UnlockedLevels, c.unlock);
    engine.advanceMs(1000);
    EXPECT_EQ(engine.scenes.current(), "levelChanger");
    EXPECT_EQ(readFile("UnlockedLevels.json"), std::to_string(c.unlock));
}

// Scene numbers run one behind labels: Levels.Level10 is "Floor 11" and stores 11. A spike listed
// before a platform is drawn under it, as on Floor 14, so the position of the spikes within a row
// matters.
INSTANTIATE_TEST_SUITE_P(
    Records, YellowFloors,
    ::testing::Values(
        FloorCase{"Levels.Level10", "Floor 11",
                  concat({{"platform1"}, kGate, numbered("spike", 1, 11)}), "spike6", 11},
        FloorCase{"Levels.Level11", "Floor 12",
                  concat({{"platform1"}, kGate, numbered("spike", 1, 8)}), "spike8", 12},
        FloorCase{"Levels.Level12", "Floor 13",
                  concat({{"platform1", "platform2", "platform3", "platform3U"}, kGate, numbered("spike", 1, 17)}),
                  "spike11", 13},
        FloorCase{"Levels.Level13", "Floor 14",
                  concat({numbered("spike", 1, 8), {"platform1"}, kGate, {"button"}}), "spike7", 14},
        FloorCase{"Levels.Level14", "Floor 15",
                  concat({numbered("spike", 1, 8), {"platform1"}, kGate, kGatePlatform}), "spike7", 15},
        FloorCase{"Levels.Level15", "Floor 16",
                  concat({numbered("spike", 1, 4), {"platform1", "platform1U"}, numbered("platform", 3, 9, true),
                          kGate, kGatePlatform}),
                  "spike3", 16},
        FloorCase{"Levels.Level16", "Floor 17",
                  concat({numbered("spike", 1, 17), {"platform1", "platform3", "platform4"}, kGate, kGatePlatform}),
                  "spike16", 17},
        FloorCase{"Levels.Level17", "Floor 18",
                  concat({numbered("spike", 1, 17), {"platform1", "platform1U"}, kGate, kGatePlatform}), "spike17",
                  18},
        FloorCase{"Levels.Level18", "Floor 19",
                  concat({numbered("spike", 1, 17), {"platform1", "platform1U"}, kGate, kGatePlatform}), "spike7",
                  19},
        FloorCase{"Levels.Level19", "Floor 20",
                  concat({{"spike", "spike2"}, kGate, kGatePlatform}), "spike2", 20}),
    [](const auto& info) {
        std::string name = info.param.scene;
        // GoogleTest takes no dot in a parameter name, so "Levels.Level10" becomes LevelsLevel10.
        // The names must also differ, so a scene can have only one row.
        std::erase(name, '.');
        return name;
    });

struct Stack {
    std::string scene;
    float x, y;
};
// Two scenes occur twice among the spots, so the coordinates are needed to tell the cases apart.
void PrintTo(const Stack& s, std::ostream* os) { *os << s.scene << " at " << s.x << " " << s.y; }

class StackedSpikes : public FloorTest, public ::testing::WithParamInterface<Stack> {};

TEST_P(StackedSpikes, CostOneLifeTogether) {
    enter(GetParam().scene);
    teleport(GetParam().x, GetParam().y);
    engine.advanceFrames(3);
    EXPECT_EQ(square(), nullptr);
    // Lives start at 5. Were each touched spike to charge for itself, two of them would leave 3.
    EXPECT_EQ(state().numberOfLifes, 4);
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
    // y grows downwards, so a negative speed means the square is going up again.
    EXPECT_LT(engine.physics.linearVelocity(state().player).y, 0) << "an ordinary auto-bounce";
    EXPECT_EQ(state().numberOfLifes, 5);
}

TEST_F(FloorTest, FloorFifteensSpikesNeverMove) {
    enter("Levels.Level14");
    engine.advanceMs(8000);
    for (const std::string& name : numbered("spike", 1, 8)) EXPECT_EQ(named(name)->x, 245) << name;
}

TEST_F(ShownFloorTest, FloorTwentysSpikesSlideDownTheWallsAndBackWithoutRestUntilTheFloorIsLeft) {
    enterFloor("Levels.Level19");
    // Each trip covers 270 units in 1500 ms, the first starting at about 3000. At 3750 it is half
    // done: 100 + 270 / 2 = 235.
    const std::vector<std::pair<double, float>> samples{
        {2990, 100}, {3750, 235}, {4500, 370}, {5250, 235}, {6000, 100}, {6750, 235}, {7500, 370}};
    for (const auto& [ms, expected] : samples) {
        at(ms);
        EXPECT_NEAR(named("spike")->y, expected, 0.01) << ms;
        EXPECT_NEAR(named("spike2")->y, expected, 0.01) << ms;
        EXPECT_EQ(named("spike")->x, 300);
        EXPECT_EQ(named("spike2")->x, 20);
    }
    at(8250);  // on the way up
    // Reads the spike's height at this moment, since it is moving and a fixed y could miss it.
    teleport(20, named("spike2")->y);
    engine.advanceFrames(2);
    EXPECT_EQ(square(), nullptr) << "deadly on the way";
    at(9750);  // on the way down again
    visit().CollisionGate2();
    // This trip began at 9000 and ends at 10500, so 10 ms are left and the tolerance is wider than
    // above.
    at(10490);
    EXPECT_NEAR(named("spike")->y, 370, 1) << "the trip down runs on";
    at(10800);
    EXPECT_EQ(engine.scenes.current(), "levelChanger");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

}  // namespace
