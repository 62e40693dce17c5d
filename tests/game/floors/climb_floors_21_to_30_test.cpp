// "Floor 21" to "Floor 30", the water world, as they are built and left:
// drawing order, start and respawn points, palette, what their gates store,
// and Floor 28's spiked pillar.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/floors/shownFloorFixture.h"
#include "tests/game/floors/floorNames.h"

namespace {

using floortest::FloorTest;
using floortest::ShownFloorTest;
using floortest::Names;
using floortest::numbered;
using floortest::concat;
using floortest::kGate;
using floortest::kLavaFirst;
using floortest::kSquareFirst;
using floortest::kDeadlyFrame;
using floortest::kFrame;

// Builds the ten blue floors from one table, checks how each is drawn and respawns, and leaves it
// by gate, quit and game over to see that no timer outlives the visit. The rest is about Floor 28,
// whose button lowers a pillar with a spike at its foot. One fixture records the time of each
// touch of the button, and the tests measure their waits from those times. The last suite builds
// on that fixture: it presses the button, puts the square in the way of the moving pillar and
// watches frame by frame whether it dies or gets stuck.
struct FloorCase {
    std::string scene, label;
    Names objectList;  // after the tower frame, with the square and the box in their places
    std::string deadly;  // something to die on
    int unlock;
};
void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.scene; }

// Shared by Floors 23 and 26 to 30. Floors 24 and 25 have fewer zones and list them in their own
// rows.
const Names kFourZones{"water", "water2", "water3", "water4"};

class BlueFloors : public ShownFloorTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(BlueFloors, BuildInDrawingOrderWithTheSquareAtItsStartAndBackAtItsRespawnPoint) {
    const FloorCase& c = GetParam();
    enter(c.scene);
    // Here a row starts at the very bottom of the drawing, frame included, because the floors
    // differ in their frame and in what follows it. Only the last five names are common to them.
    EXPECT_EQ(drawingOrder(), concat({c.objectList, {"coin1", "FloorText", "lifeCounter", "whiteBox", "quit"}}));
    EXPECT_EQ(named("FloorText")->text, c.label);
    expectStartThenRespawnAfterDyingOn(c.deadly);
}

TEST_P(BlueFloors, TakeTheBluePaletteAndStoreTheirUnlockNumberAtTheGateLeavingNoTimer) {
    const FloorCase& c = GetParam();
    enter(c.scene);
    engine.advanceMs(2000);
    EXPECT_EQ(named("BackGround")->fill, (vx::Color{0.0627f, 0.58f, 0.843f, 1}));
    EXPECT_EQ(named("ground")->fill, (vx::Color{0.058f, 0.43f, 0.71f, 1}));
    visit().CollisionGate2();
    EXPECT_EQ(state().UnlockedLevels, c.unlock);
    engine.advanceMs(1000);
    EXPECT_EQ(engine.scenes.current(), "levelChanger");
    EXPECT_EQ(readFile("UnlockedLevels.json"), std::to_string(c.unlock));
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_P(BlueFloors, QuitAndGameOverLeaveNoTimer) {
    const FloorCase& c = GetParam();
    enter(c.scene);
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    // With one life left, the single spikeHit below is a game over and not a respawn.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter(c.scene);
    visit().spikeHit();
    // The game over begins 200 ms after the hit and takes 4000 ms to reach the menu; 20 ms are
    // slack.
    engine.advanceMs(200 + 4000 + 20);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

// Floors 29 and 30 have equal lists and differ here in what the square dies on, lava2 or lava3.
// Label and unlock number are one above the scene number.
INSTANTIATE_TEST_SUITE_P(
    Records, BlueFloors,
    ::testing::Values(
        FloorCase{"Levels.Level20", "Floor 21",
                  concat({kFrame, kSquareFirst, {"water", "platform1", "platform2"}, kGate,
                          numbered("spike", 2, 5)}),
                  "spike3", 21},
        FloorCase{"Levels.Level21", "Floor 22",
                  concat({kFrame, kSquareFirst, {"water", "platform1", "platform2", "platform3"}, kGate,
                          numbered("spike", 2, 5)}),
                  "spike5", 22},
        FloorCase{"Levels.Level22", "Floor 23",
                  concat({kFrame, kLavaFirst, kFourZones, {"spike2", "spike3", "platform1"}, kGate}), "lava", 23},
        FloorCase{"Levels.Level23", "Floor 24",
                  concat({kFrame, kLavaFirst, {"water", "water2", "water3"}, numbered("spike", 2, 11),
                          {"platform1", "platform2", "platform3", "platform3U"}, kGate}),
                  "spike8", 24},
        FloorCase{"Levels.Level24", "Floor 25",
                  concat({kFrame, kLavaFirst, {"water", "water3"}, numbered("spike", 2, 11), {"platform1"}, kGate}),
                  "spike11", 25},
        FloorCase{"Levels.Level25", "Floor 26",
                  concat({kFrame, kLavaFirst, kFourZones, {"spike2", "spike3", "platform1"}, kGate}), "spike2", 26},
        FloorCase{"Levels.Level26", "Floor 27",
                  concat({kFrame, kLavaFirst, kFourZones, numbered("spike", 2, 4),
                          {"platform1", "platform1U", "platform2"}, kGate}),
                  "spike4", 27},
        FloorCase{"Levels.Level27", "Floor 28",
                  concat({kFrame, kLavaFirst, kFourZones, numbered("spike", 2, 7),
                          {"platform1", "platform1U", "platform2", "platform3", "platform4", "platform4U", "button"},
                          kGate}),
                  "spike6", 28},
        FloorCase{"Levels.Level28", "Floor 29",
                  concat({kDeadlyFrame, kLavaFirst, kFourZones,
                          {"platform1", "platform1U", "lava2", "platform3", "lava3"}, kGate}),
                  "lava2", 29},
        FloorCase{"Levels.Level29", "Floor 30",
                  concat({kDeadlyFrame, kLavaFirst, kFourZones,
                          {"platform1", "platform1U", "lava2", "platform3", "lava3"}, kGate}),
                  "lava3", 30}),
    [](const auto& info) {
        std::string name = info.param.scene;
        // A dot is not allowed in a GoogleTest parameter name: "Levels.Level20" becomes
        // LevelsLevel20.
        std::erase(name, '.');
        return name;
    });

class FloorTwentyEight : public FloorTest {
protected:
    // The listener is attached to the button of the current visit, so every visit has to be
    // entered through this method for its touches to be recorded.
    void enterFloor() {
        enter("Levels.Level27");
        engine.physics.onCollision(visit().objects()["button"],
                                   [this](const vx::CollisionEvent&) { events.push_back(engine.timeMs()); });
    }
    float y(const std::string& name) { return named(name) ? named(name)->y : -1; }
    // Drops the square above the button, at most twice for 30 frames each, and stops in the frame
    // that records a touch. It compares counts, so touches recorded earlier do not satisfy it.
    void touchButton() {
        const std::size_t before = events.size();
        for (int tries = 0; tries < 2 && events.size() == before; ++tries) {
            teleport(285, 474);
            for (int frame = 0; frame < 30 && events.size() == before; ++frame) engine.advanceFrames(1);
        }
        ASSERT_GT(events.size(), before) << "the square never reached the button";
    }
    void expectRaised() {
        EXPECT_EQ(y("platform4"), -120);
        EXPECT_EQ(y("platform4U"), 80);
        EXPECT_EQ(y("spike7"), 79);
        EXPECT_EQ(y("button"), 490);
    }
    // The pillar's parts go down together, platform4 by 130 and its foot and spike by 131, while
    // the button sinks by 30. These are ends of movements, hence the tolerance; the raised values
    // are exact.
    void expectLowered() {
        EXPECT_NEAR(y("platform4"), 10, 0.01);
        EXPECT_NEAR(y("platform4U"), 211, 0.01);
        EXPECT_NEAR(y("spike7"), 210, 0.01);
        EXPECT_NEAR(y("button"), 520, 0.01);
    }
    // Times in ms, oldest first: front() is the press and back() the latest touch. It lives as
    // long as the test, not the visit, so a second visit needs it cleared.
    std::vector<double> events;
};

TEST_F(FloorTwentyEight, TheButtonLowersThePillarForTheRestOfTheVisit) {
    enterFloor();
    expectRaised();
    const double start = engine.timeMs();
    touchButton();
    const double first = events.front();
    teleport(30, 440);  // back over the start platform
    engine.advanceFrames(1);
    while (engine.timeMs() < events.back() + 250) engine.advanceFrames(1);
    EXPECT_LT(y("button"), 520) << "half way down";
    EXPECT_GT(y("platform4"), -120);
    while (engine.timeMs() < events.back() + 1000 + 20) engine.advanceFrames(1);
    expectLowered();
    EXPECT_LT(first - start, 1000);
    EXPECT_EQ(engine.timers.pendingCount(), 0u) << "no return";
    // A death respawns the square within the same visit, and the pillar must stay down through it.
    visit().spikeHit();
    engine.advanceMs(200 + 20);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, 30);
    EXPECT_EQ(engine.physics.gravity().y, 20);
    engine.advanceMs(3000);
    expectLowered();
}

TEST_F(FloorTwentyEight, TheLoweredSpikeKillsAndTheNextVisitFindsThePillarRaised) {
    enterFloor();
    touchButton();
    teleport(30, 440);
    engine.advanceMs(1500);
    expectLowered();
    // The spike now rests at 210. Raised, it would be at 79, far out of reach, so this death shows
    // that what kills has moved along with what is drawn.
    teleport(150, 214);  // just under the lowered spike
    engine.advanceFrames(3);
    EXPECT_EQ(square(), nullptr);
    engine.advanceMs(200);
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    events.clear();
    enterFloor();
    expectRaised();
}

TEST_F(FloorTwentyEight, ThePillarsPostAndTheGroundRightOfThePostBounce) {
    enterFloor();
    // The first spot is beside the raised post, 9 left of its centre line at 150 and above its
    // foot at 80; the second is on the ground.
    for (const game::Point spot : {game::Point{141, 40}, game::Point{270, 484}}) {
        teleport(spot.x, spot.y);
        float lowest = 0;
        for (int frame = 0; frame < 6; ++frame) {
            engine.advanceFrames(1);
            ASSERT_NE(square(), nullptr) << spot.x;
            // Keeps the most negative speed, which is the fastest rise. It starts at 0, so falling
            // alone cannot pass the check below.
            lowest = std::min(lowest, engine.physics.linearVelocity(state().player).y);
        }
        EXPECT_LT(lowest, -200) << "the auto-bounce at x " << spot.x;
    }
    EXPECT_EQ(state().numberOfLifes, 5);
}

// The lowering pillar coming down on a square in its way, which no replay
// reaches: the spike across its foot, wider than the post, kills a square under
// it, and a square beside the post is bounced off; none ends up inside the post.
struct PillarCase {
    const char* name;
    float dx;         // from the post's centre line
    float belowFoot;  // from the foot's lower face down to the square's top
    float vy;         // the square's speed when put there
    bool killed;      // or merely never embedded
};

void PrintTo(const PillarCase& c, std::ostream* out) { *out << c.name; }

class PillarLowering : public FloorTwentyEight, public ::testing::WithParamInterface<PillarCase> {
protected:
    // How deep the square is inside the post: <= 0 while it is outside.
    float depthInThePost() {
        // On each axis the overlap is the sum of the half sizes less the distance between centres,
        // and the smaller one is the depth. A square 7 high whose top is 1 below the foot gives
        // 203.5 - 204.5 = -1, so it is outside. The square must be alive, since its pointer is
        // dereferenced.
        const vx::DisplayObject& post = *named("platform4");
        const vx::DisplayObject& s = *square();
        const float ox = (post.width + s.width) / 2 - std::abs(post.x - s.x);
        const float oy = (post.height + s.height) / 2 - std::abs(post.y - s.y);
        return std::min(ox, oy);
    }
};

TEST_P(PillarLowering, TheSquareInItsWayIsKilledByTheSpikeOrPushedClearNeverEmbedded) {
    const PillarCase& c = GetParam();
    enterFloor();
    touchButton();
    const double pressed = events.front();
    while (engine.timeMs() < pressed + 300) engine.advanceFrames(1);
    ASSERT_GT(y("platform4"), -120) << "on its way down";
    // platform4's y is its centre and 200 is half its height: raised, the foot is at -120 + 200 =
    // 80.
    const float foot = y("platform4") + 200;
    // 3.5 is half the square's height and turns the wanted top edge into a centre. With the foot
    // at 100 and belowFoot -20, the centre is at 83.5, beside the post.
    teleport(150 + c.dx, foot + c.belowFoot + 3.5f);
    engine.physics.setLinearVelocity(state().player, 0, c.vy);
    bool died = false;
    int frames = 0;
    // Runs past the end of the lowering, which is over about a second after the press.
    while (engine.timeMs() < pressed + 1200 && !died) {
        engine.advanceFrames(1);
        ++frames;
        // Death has to be noticed before the depth is measured, because a dead square is a null
        // pointer.
        died = square() == nullptr;
        if (!died) {
            ASSERT_LT(depthInThePost(), 1) << "embedded in the post at y " << square()->y;
        }
    }
    if (c.killed) {
        EXPECT_TRUE(died);
        EXPECT_LT(frames, 15) << "by the spike, long before the lava far below";
        EXPECT_EQ(state().numberOfLifes, 4);
    } else if (!died) {
        // While the pillar moves, an overlap of just under 1 is tolerated; at the end at most 0.5
        // may remain. A row with killed false does not forbid a death, it only skips this check.
        EXPECT_LE(depthInThePost(), 0.5f);
    }
}

// A dx of -11 is clear of the post but still under the spike, which is wider. The rows with a
// negative belowFoot start above the foot, at the post's side.
INSTANTIATE_TEST_SUITE_P(
    FloorTwentyEight, PillarLowering,
    ::testing::Values(PillarCase{"RightUnderTheFootAtRest", 0, 1, 0, true},
                      PillarCase{"UnderTheFootRisingIntoIt", 0, 20, -240, true},
                      PillarCase{"UnderTheSpikesEndBesideThePost", -11, 1, 0, true},
                      PillarCase{"BesideThePostRising", -9, -20, -240, false},
                      PillarCase{"BesideThePostOnTheRight", 9, -40, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
