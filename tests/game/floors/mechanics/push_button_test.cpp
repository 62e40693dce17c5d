// Push buttons: Floor 14's button withdraws its spikes for 6000 ms from the
// first event of a touch, gives no bounce, outlives a death, and leaves no
// return behind on any road out; the same mechanic latched and reset at death.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/floors/mechanics/push_button.h"
#include "tests/game/floors/floor_fixture.h"

namespace {

using floortest::FloorTest;

const std::vector<std::string> kFaceSpikes{"spike",  "spike2", "spike3", "spike4",
                                           "spike5", "spike6", "spike7", "spike8"};

class PushButton : public FloorTest {
protected:
    PushButton() {
        // Empty scenes at the ends of the roads, so that every timer still
        // pending afterwards is the floor's.
        for (const char* end : {"menuLoad", "levelChanger"}) standIn(end);
    }
    void enterFloor(const std::string& scene = "Levels.Level13") {
        enter(scene);
        // Every collision event of the button, as the mechanic sees them.
        watchTouches("button");
    }
    float x(const std::string& name) { return named(name) ? named(name)->x : -1; }
    float y(const std::string& name) { return named(name) ? named(name)->y : -1; }
    // Drops the square onto the button's top and runs until the first event.
    void touchButton() { pressedAt = touchFrom(45, 470); }
    // A touch gives several touches as the square follows the sinking button
    // down; each restarts the press, so the move ends one trip after the last.
    void untilWithdrawn() {
        stepAside();
        at(touches.back() - pressedAt + 1000);
    }
    // Once the touch is over, away from the button, so that its rise does not
    // meet the square bouncing above it.
    void stepAside() {
        at(400);
        teleport(160, 470);
    }
    void at(double ms) {
        while (engine.timeMs() < pressedAt + ms - 1e-6) engine.advanceFrames(1);
    }
    void expectSpikesAt(float expected, float tolerance = 0.01f) {
        for (const std::string& name : kFaceSpikes) EXPECT_NEAR(x(name), expected, tolerance) << name;
    }
    bool dies(float atX, float atY) {
        teleport(atX, atY);
        engine.advanceFrames(2);
        return square() == nullptr;
    }
    double pressedAt = 0;
};

TEST_F(PushButton, ATouchWithdrawsTheSpikesAndSinksTheButtonUntilSixSecondsAfterItsFirstEvent) {
    enterFloor();
    expectSpikesAt(245);
    EXPECT_EQ(y("button"), 485);
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    touchButton();
    EXPECT_GE(engine.timers.pendingCount(), 1u) << "a return per event";
    stepAside();
    const double lastEvent = touches.back() - pressedAt;
    EXPECT_LT(lastEvent, 400) << "the touch ends as the button sinks";
    EXPECT_EQ(engine.timers.pendingCount(), touches.size()) << "a return per event";
    at(lastEvent + 500);
    EXPECT_NEAR(y("button"), 520, 0.01);
    at(lastEvent + 1000);
    expectSpikesAt(275);
    at(5990);
    expectSpikesAt(275);
    EXPECT_NEAR(y("button"), 520, 0.01);
    at(6100);
    for (const std::string& name : kFaceSpikes) EXPECT_LT(x(name), 275) << name << " on its way back";
    at(lastEvent + 6000 + 1000 + 20);
    expectSpikesAt(245);
    EXPECT_NEAR(y("button"), 485, 0.01);
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_F(PushButton, GivesNoBounce) {
    enterFloor();
    touchButton();
    EXPECT_GT(squareVy(), -100) << "no auto-bounce from the button";
}

TEST_F(PushButton, OpensTheFaceOfThePlatform) {
    enterFloor();
    ASSERT_TRUE(dies(241, 200)) << "a spike out";
    engine.advanceMs(200);
    touchButton();
    untilWithdrawn();
    EXPECT_FALSE(dies(241, 200)) << "the spike's place is free";
    EXPECT_EQ(state().numberOfLifes, 4);
}

TEST_F(PushButton, ADeathLeavesTheWayOpenUntilTheTimedReturn) {
    enterFloor();
    touchButton();
    untilWithdrawn();
    visit().spikeHit();
    ASSERT_EQ(square(), nullptr);
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, visit().record().respawn->x);
    at(5990);
    expectSpikesAt(275);
    EXPECT_NEAR(y("button"), 520, 0.01);
    at(touches.back() - pressedAt + 7020);
    expectSpikesAt(245);
}

TEST_F(PushButton, ATouchAsTheButtonRisesSendsTheSpikesBackInAndStartsANewPeriod) {
    enterFloor();
    touchButton();
    at(6400);  // the button 28 of its 35 units up, its top above the ground's
    ASSERT_LT(y("button"), 520 - 20);
    const float onTheWay = x("spike");
    ASSERT_LT(onTheWay, 275);
    touchButton();
    untilWithdrawn();
    expectSpikesAt(275);
    at(5990);
    expectSpikesAt(275);
    at(touches.back() - pressedAt + 7020);
    expectSpikesAt(245);
}

TEST_F(PushButton, TheExitLeavesThemWithdrawnAndNoReturnPending) {
    enterFloor();
    touchButton();
    untilWithdrawn();
    visit().CollisionGate2();
    engine.advanceMs(20);  // the gate sound starts
    EXPECT_EQ(engine.timers.pendingCount(), 1u) << "only the gate delay";
    engine.advanceMs(900);
    expectSpikesAt(275);
    engine.advanceMs(100);
    EXPECT_EQ(engine.scenes.current(), "levelChanger");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_F(PushButton, QuittingCancelsTheReturnsAndTheNextVisitStartsAtRest) {
    enterFloor();
    touchButton();
    untilWithdrawn();
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    touches.clear();
    enterFloor();
    expectSpikesAt(245);
    EXPECT_EQ(y("button"), 485);
    captureStderr();
    at(8000);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    expectSpikesAt(245);
    EXPECT_EQ(y("button"), 485);
}

TEST_F(PushButton, AReturnDueInTheGameOverStillMovesThemAndNothingOutlivesIt) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enterFloor();
    touchButton();
    stepAside();
    at(4000);
    visit().spikeHit();  // game over once the square is back, 200 ms on
    at(touches.back() - pressedAt + 6000 + 1000 + 20);
    expectSpikesAt(245);
    EXPECT_NEAR(y("button"), 485, 0.01);
    EXPECT_EQ(named("button")->fill, (vx::Color{1, 1, 1, 1}));
    EXPECT_EQ(engine.scenes.current(), "Levels.Level13");
    at(4000 + 200 + 4000 + 20);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

// The same mechanic, latched and reset at each death, on a floor of its own.
class LatchedButton : public PushButton {
protected:
    LatchedButton() {
        game::LevelRecord r = game::climbLevel(27);
        r.start = {160, 500};
        r.respawn = {160, 490};
        r.objects = {game::platform("platform1", {40, 10}, {200, 300}),
                     game::pushButton("button", {20, 20}, {45, 485})};
        r.mechanics = {game::pushButton({"button",
                                         {{"platform1", game::Axis::X, 100, 500}, {"gone", game::Axis::Y, 0, 500}},
                                         game::ButtonReturn::onDeath({{"platform1", game::Axis::X, 200, 500}}),
                                         true})};
        game::defineLevelScene(*game, r);
    }
};

TEST_F(LatchedButton, TheFirstEventPressesAndOnlyADeathReArmsAndResetsIt) {
    enterFloor("Levels.Level27");
    touchButton();
    engine.advanceMs(500);
    EXPECT_NEAR(x("platform1"), 100, 0.01) << "an object gone from the list is skipped, the others move";
    EXPECT_EQ(engine.timers.pendingCount(), 0u) << "no timed return";
    named("platform1")->x = 150;  // by hand, so that a second press would show
    const std::size_t firstTouch = touches.size();
    stepAside();
    touchButton();
    ASSERT_GT(touches.size(), firstTouch);
    engine.advanceMs(500);
    EXPECT_EQ(x("platform1"), 150) << "pressed: later touches do nothing";
    visit().spikeHit();
    engine.advanceMs(500);
    EXPECT_NEAR(x("platform1"), 200, 0.01) << "reset at the death";
    touchButton();
    engine.advanceMs(500);
    EXPECT_NEAR(x("platform1"), 100, 0.01) << "armed again";
}

TEST_F(PushButton, AButtonTheObjectListLacksIsNamedOnce) {
    game::LevelRecord r = game::climbLevel(27);
    r.start = {160, 500};
    r.respawn = {160, 490};
    r.mechanics = {game::pushButton({"button", {}, {}, false})};
    game::defineLevelScene(*game, r);
    expectLogLine("no push button button");
    captureStderr();
    enter("Levels.Level27");
    engine.advanceMs(1000);
    tap(300, -20);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("button"), std::string::npos);
}

}  // namespace
