// "Floor 21" to "Floor 30", the water world: Floor 28's spiked pillar, which
// its button lowers for the rest of the visit.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/floors/shown_floor_fixture.h"

namespace {

using floortest::FloorTest;

class FloorTwentyEight : public FloorTest {
protected:
    void enterFloor() {
        enter("Levels.Level27");
        watchTouches("button");
    }
    float y(const std::string& name) { return named(name) ? named(name)->y : -1; }
    void touchButton() { touchFrom(285, 474); }
    void expectRaised() {
        EXPECT_EQ(y("platform4"), -120);
        EXPECT_EQ(y("platform4U"), 80);
        EXPECT_EQ(y("spike7"), 79);
        EXPECT_EQ(y("button"), 490);
    }
    void expectLowered() {
        EXPECT_NEAR(y("platform4"), 10, 0.01);
        EXPECT_NEAR(y("platform4U"), 211, 0.01);
        EXPECT_NEAR(y("spike7"), 210, 0.01);
        EXPECT_NEAR(y("button"), 520, 0.01);
    }
};

TEST_F(FloorTwentyEight, TheButtonLowersThePillarForTheRestOfTheVisit) {
    enterFloor();
    expectRaised();
    const double start = engine.timeMs();
    touchButton();
    const double first = touches.front();
    teleport(30, 440);  // back over the start platform
    engine.advanceFrames(1);
    while (engine.timeMs() < touches.back() + 250) engine.advanceFrames(1);
    EXPECT_LT(y("button"), 520) << "half way down";
    EXPECT_GT(y("platform4"), -120);
    while (engine.timeMs() < touches.back() + 1000 + 20) engine.advanceFrames(1);
    expectLowered();
    EXPECT_LT(first - start, 1000);
    EXPECT_EQ(engine.timers.pendingCount(), 0u) << "no return";
    visit().spikeHit();
    engine.advanceMs(200 + 20);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, visit().record().respawn->x);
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
    teleport(150, 214);  // just under the lowered spike
    engine.advanceFrames(3);
    EXPECT_EQ(square(), nullptr);
    engine.advanceMs(200);
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    touches.clear();
    enterFloor();
    expectRaised();
}

TEST_F(FloorTwentyEight, ThePillarsPostAndTheGroundRightOfThePostBounce) {
    enterFloor();
    for (const vx::Vec2 spot : {vx::Vec2{141, 40}, vx::Vec2{270, 484}}) {
        teleport(spot.x, spot.y);
        float lowest = 0;
        for (int frame = 0; frame < 6; ++frame) {
            engine.advanceFrames(1);
            ASSERT_NE(square(), nullptr) << spot.x;
            lowest = std::min(lowest, squareVy());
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
    const double pressed = touches.front();
    while (engine.timeMs() < pressed + 300) engine.advanceFrames(1);
    ASSERT_GT(y("platform4"), -120) << "on its way down";
    const float foot = y("platform4") + 200;
    teleport(150 + c.dx, foot + c.belowFoot + 3.5f);
    engine.physics.setLinearVelocity(state().player, 0, c.vy);
    bool died = false;
    int frames = 0;
    while (engine.timeMs() < pressed + 1200 && !died) {
        engine.advanceFrames(1);
        ++frames;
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
        EXPECT_LE(depthInThePost(), 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(FloorTwentyEight, PillarLowering,
                         ::testing::Values(PillarCase{"RightUnderTheFootAtRest", 0, 1, 0, true},
                                           PillarCase{"UnderTheFootRisingIntoIt", 0, 20, -240, true},
                                           PillarCase{"UnderTheSpikesEndBesideThePost", -11, 1, 0, true},
                                           PillarCase{"BesideThePostRising", -9, -20, -240, false},
                                           PillarCase{"BesideThePostOnTheRight", 9, -40, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
