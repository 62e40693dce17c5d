// The bridge button of "Floor -16" and "Floor -21": the first touch of a life
// sinks the button and slides the bridge open; the latch ignores later
// touches; every death, pressed or not, sends both back and arms it again.
#include <gtest/gtest.h>

#include "tests/game/floors/floor_fixture.h"
#include "tests/game/floors/scene_case_name.h"

namespace {

using floortest::FloorTest;

// One floor's geometry, in the order the list at the end fills it. openX is where both halves of
// the bridge, platform5 and platform5U, come to rest after a press. buttonReturnMs is how long the
// button takes to rise after a death, which is shorter than the bridge's 1000 ms on both floors.
struct BridgeCase {
    std::string scene;
    float buttonX, openX;
    double buttonReturnMs;
    float openSideX;  // where the way down opens once the bridge has slid
};
// GoogleTest finds this by argument-dependent lookup, so a failing case prints its scene rather
// than raw bytes.
void PrintTo(const BridgeCase& c, std::ostream* os) { *os << c.scene; }

// y grows downwards, so the sunk button has the larger value.
constexpr float kClosedX = 160, kButtonUpY = 290, kButtonDownY = 300;

class BridgeButton : public FloorTest, public ::testing::WithParamInterface<BridgeCase> {
protected:
    BridgeButton() { standIn("levelChanger2"); }
    void enterFloor() {
        enter(GetParam().scene);
        watchTouches("Button100");
        engine.advanceMs(300);
    }
    // An object that is gone reads as -1, so expectClosed and expectOpen fail on it instead of
    // dereferencing null.
    float x(const std::string& name) { return named(name) ? named(name)->x : -1; }
    float y(const std::string& name) { return named(name) ? named(name)->y : -1; }
    // Drops the square onto the button and runs until its first event.
    void touchButton() { touchedAt = touchFrom(GetParam().buttonX, y("Button100") - 10); }
    // Runs whole frames, so it may stop up to a frame late, and it does nothing if the moment has
    // passed. The 1e-6 keeps rounding in the summed frame times from costing an extra frame.
    void at(double msAfter, double from) {
        while (engine.timeMs() < from + msAfter - 1e-6) engine.advanceFrames(1);
    }
    void expectClosed() {
        EXPECT_NEAR(y("Button100"), kButtonUpY, 0.01);
        EXPECT_NEAR(x("platform5"), kClosedX, 0.01);
        EXPECT_NEAR(x("platform5U"), kClosedX, 0.01);
    }
    void expectOpen() {
        EXPECT_NEAR(y("Button100"), kButtonDownY, 0.01);
        EXPECT_NEAR(x("platform5"), GetParam().openX, 0.01);
        EXPECT_NEAR(x("platform5U"), GetParam().openX, 0.01);
    }
    // Where a square dropped over the open side is after a second.
    float dropOverTheOpenSide() {
        teleport(GetParam().openSideX, 280);
        // Keeps the greatest y seen rather than the last, so a bounce at the end cannot hide how
        // far the square fell.
        float lowest = 0;
        for (int frame = 0; frame < 60 && square(); ++frame) {
            engine.advanceFrames(1);
            // The frame just run may have removed the square, so it is looked up again.
            if (square()) lowest = std::max(lowest, square()->y);
        }
        return lowest;
    }
    // Engine time of the latest touch's first event. touchButton sets it, so it must run before
    // any at(..., touchedAt).
    double touchedAt = 0;
};

TEST_P(BridgeButton, TheFirstTouchSinksTheButtonAndSlidesTheBridgeOpen) {
    enterFloor();
    expectClosed();
    touchButton();
    at(100, touchedAt);
    EXPECT_GT(y("Button100"), kButtonUpY);
    EXPECT_LT(y("Button100"), kButtonDownY);
    // The extra 20 ms is a little over one frame, which lets a tween that is due at 200 ms take
    // its last step.
    at(200 + 20, touchedAt);
    EXPECT_NEAR(y("Button100"), kButtonDownY, 0.01);
    EXPECT_NE(x("platform5"), GetParam().openX) << "still sliding";
    at(1000 + 20, touchedAt);
    expectOpen();
    EXPECT_EQ(x("Button100"), GetParam().buttonX);
    EXPECT_EQ(y("platform5"), 300);
}

TEST_P(BridgeButton, TheClosedBridgeCarriesTheSquareAndTheOpenOneLetsItThrough) {
    enterFloor();
    EXPECT_LT(dropOverTheOpenSide(), 296) << "closed: it bounces on the bridge";
    touchButton();
    at(1000 + 20, touchedAt);
    EXPECT_GT(dropOverTheOpenSide(), 400) << "open: it falls to the ground";
}

TEST_P(BridgeButton, LaterTouchesBeforeADeathChangeNothing) {
    enterFloor();
    touchButton();
    at(1000 + 20, touchedAt);
    named("platform5")->x = 150;  // by hand, so that a second press would show
    const std::size_t firstTouch = touches.size();
    touchButton();
    // Without a fresh event the checks below would pass without testing the latch.
    ASSERT_GT(touches.size(), firstTouch);
    at(1000 + 20, touchedAt);
    // A repeated press would end at openX, 320 or 40, and a reset at 160, so 150 rules out both.
    EXPECT_EQ(x("platform5"), 150);
    EXPECT_NEAR(y("Button100"), kButtonDownY, 0.01);
}

TEST_P(BridgeButton, ADeathSendsBothBackOnTimeAndArmsTheButtonAgain) {
    enterFloor();
    touchButton();
    at(1000 + 20, touchedAt);
    const double death = engine.timeMs();
    visit().spikeHit();
    at(GetParam().buttonReturnMs + 20, death);
    EXPECT_NEAR(y("Button100"), kButtonUpY, 0.01);
    EXPECT_NE(x("platform5"), kClosedX) << "the bridge takes longer";
    at(1000 + 20, death);
    expectClosed();
    touchButton();
    at(1000 + 20, touchedAt);
    expectOpen();
}

TEST_P(BridgeButton, ADeathDuringThePressStillEndsClosedOnTime) {
    enterFloor();
    touchButton();
    // The press is still moving both parts here, so the return has to take over from running
    // tweens. A slide that kept going would be finished by the last check and leave the bridge
    // open.
    at(100, touchedAt);
    const double death = engine.timeMs();
    visit().spikeHit();
    at(GetParam().buttonReturnMs + 20, death);
    EXPECT_NEAR(y("Button100"), kButtonUpY, 0.01);
    at(1000 + 20, death);
    expectClosed();
}

TEST_P(BridgeButton, ADeathWithTheButtonUnpressedMovesNothing) {
    enterFloor();
    visit().spikeHit();
    // 70 frames are about 1170 ms, longer than a full return, and checking each one also catches a
    // move that goes out and comes back.
    for (int frame = 0; frame < 70; ++frame) {
        engine.advanceFrames(1);
        expectClosed();
    }
    touchButton();
    at(1000 + 20, touchedAt);
    expectOpen();
}

TEST_P(BridgeButton, QuittingMidPressEndsItsTweensAndTheNextVisitStartsClosed) {
    enterFloor();
    touchButton();
    at(100, touchedAt);
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    engine.advanceMs(1000);
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    touches.clear();
    enterFloor();
    expectClosed();
}

// On the first floor the bridge slides right, from 160 to 320, and opens the way at x 100. On the
// second it slides left, from 160 to 40, and opens it at x 250.
INSTANTIATE_TEST_SUITE_P(Floors, BridgeButton,
                         ::testing::Values(BridgeCase{"LevelDec.Level17Dec", 260, 320, 500, 100},
                                           BridgeCase{"LevelDec.Level22Dec", 60, 40, 200, 250}),
                         floortest::NamedByScene{});

}  // namespace
