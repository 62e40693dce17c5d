// "Floor -6"'s barrier: the button in the pocket lifts it off the slab into
// the roof and sinks itself, both in 500 ms, on every collision event; every
// death lets both down again in 500 ms, the last one too; the barrier's body
// moves with it, so down it shuts the way over the slab and raised it does
// not; a quit with either still moving leaves nothing behind.
#include <gtest/gtest.h>

#include "tests/game/floors/floor_fixture.h"

namespace {

using floortest::FloorTest;

constexpr float kButtonUp = 490, kButtonDown = 550;
constexpr float kBarrierDown = 10, kBarrierRaised = -110;
constexpr float kBarrierRight = 110;  // its right face, the side the square starts on

class Barrier : public FloorTest {
protected:
    Barrier() {
        setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, 6);
        setSaved(game::savedFiles::Climbdone, state().Climbdone, 1);
        setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
        enter("LevelDec.Level7Dec");
        watchTouches("Button13");
    }
    float y(const std::string& name) { return named(name) ? named(name)->y : -1000; }
    // Drops the square onto the button and runs until its first event.
    void press() { pressedAt = touchFrom(260, 470); }
    void at(double ms) {
        while (engine.timeMs() < pressedAt + ms - 1e-6) engine.advanceFrames(1);
    }
    // Dies on the spike on the slab's right end; the time of the death.
    double die() {
        teleportOnto("spike5");
        for (int frame = 0; frame < 3 && square(); ++frame) engine.advanceFrames(1);
        EXPECT_EQ(square(), nullptr) << "spike5 kills";
        return engine.timeMs();
    }
    void expectDown(const std::string& when) {
        EXPECT_NEAR(y("Button13"), kButtonUp, 0.01) << when;
        EXPECT_NEAR(y("platform4"), kBarrierDown, 0.01) << when;
    }
    void expectRaised(const std::string& when) {
        EXPECT_NEAR(y("Button13"), kButtonDown, 0.01) << when;
        EXPECT_NEAR(y("platform4"), kBarrierRaised, 0.01) << when;
    }
    // Holds left from the start side of the slab for `frames` frames; the
    // leftmost the square got.
    float runLeft(int frames) {
        engine.input.queueKey(true, "left");
        float leftmost = square() ? square()->x : 1000;
        for (int frame = 0; frame < frames; ++frame) {
            engine.advanceFrames(1);
            if (!square()) break;
            leftmost = std::min(leftmost, square()->x);
            const vx::DisplayObject& barrier = *named("platform4");
            const bool inside = std::abs(square()->x - barrier.x) < 3.5f + 10 - 0.5f &&
                                std::abs(square()->y - barrier.y) < 3.5f + 50 - 0.5f;
            EXPECT_FALSE(inside) << "frame " << frame << ": the square at (" << square()->x << ", " << square()->y
                                 << ") inside the barrier at y " << barrier.y;
        }
        engine.input.queueKey(false, "left");
        engine.advanceFrames(1);
        return leftmost;
    }
    double pressedAt = 0;
};

TEST_F(Barrier, IsBuiltDownAndShutsTheWayOverTheSlab) {
    expectDown("at the start");
    engine.advanceMs(300);
    EXPECT_GT(runLeft(180), kBarrierRight + 3.5f - 0.5f) << "the square stays right of the barrier";
}

TEST_F(Barrier, APressSinksTheButtonAndLiftsTheBarrierIn500Ms) {
    engine.advanceMs(300);
    press();
    at(250);
    EXPECT_GT(y("Button13"), kButtonUp);
    EXPECT_LT(y("Button13"), kButtonDown);
    EXPECT_LT(y("platform4"), kBarrierDown);
    EXPECT_GT(y("platform4"), kBarrierRaised);
    teleport(160, 470);  // off the button, so that nothing touches it again
    at(touches.back() - pressedAt + 500 + 20);
    expectRaised("500 ms after the last event");
    EXPECT_LT(touches.back() - pressedAt, 500) << "the touch ends as the button sinks";
    EXPECT_EQ(engine.timers.pendingCount(), 0u) << "the mechanic has no timer";
}

TEST_F(Barrier, TheButtonGivesNoBounceOfItsOwn) {
    engine.advanceMs(300);
    press();
    EXPECT_GT(squareVy(), -100);
}

TEST_F(Barrier, RaisedItLetsTheSquareOverTheSlabToTheLeftShaft) {
    engine.advanceMs(300);
    press();
    at(1000);
    expectRaised("after the press");
    teleport(145, 45);
    EXPECT_LT(runLeft(60), 80) << "past the barrier's place";
}

TEST_F(Barrier, EveryDeathLetsBothDownIn500MsAndTheSquareComesBackRightOfIt) {
    engine.advanceMs(300);
    press();
    at(1000);
    const double death = die();
    engine.advanceMs(250);
    EXPECT_GT(y("platform4"), kBarrierRaised) << "on its way down";
    EXPECT_LT(y("platform4"), kBarrierDown);
    while (engine.timeMs() < death + 500 + 20) engine.advanceFrames(1);
    expectDown("500 ms after the death");
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, visit().record().respawn->x);
}

TEST_F(Barrier, ADeathBeforeAnyPressMovesNothing) {
    engine.advanceMs(300);
    die();
    for (int frame = 0; frame < 40; ++frame) {
        engine.advanceFrames(1);
        expectDown("frame " + std::to_string(frame));
    }
}

TEST_F(Barrier, ADeathWhileThePressIsStillMovingThemEndsWithBothDown) {
    engine.advanceMs(300);
    press();
    at(200);
    const double death = die();
    while (engine.timeMs() < death + 500 + 20) engine.advanceFrames(1);
    expectDown("500 ms after the death");
}

TEST_F(Barrier, TheSquareRespawnedAsTheBarrierComesDownIsNeverSqueezedIntoOrThroughIt) {
    engine.advanceMs(300);
    press();
    at(1000);
    die();
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    const float leftmost = runLeft(120);
    EXPECT_GT(leftmost, kBarrierRight + 3.5f - 0.5f) << "it stays right of the barrier";
    EXPECT_LT(leftmost, kBarrierRight + 3.5f + 1) << "it ran into the barrier while it came down";
    expectDown("once down");
    ASSERT_NE(square(), nullptr) << "nothing killed it";
}

TEST_F(Barrier, AGameOverBringsThemDownAndFadesThemWhite) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    engine.advanceMs(300);
    press();
    at(1000);
    const double death = die();
    while (engine.timeMs() < death + 500 + 20) engine.advanceFrames(1);
    expectDown("the fatal death's return");
    while (engine.timeMs() < death + 200 + 2000 + 20) engine.advanceFrames(1);
    for (const char* name : {"Button13", "platform4"}) EXPECT_EQ(named(name)->fill, (vx::Color{1, 1, 1, 1})) << name;
}

TEST_F(Barrier, AQuitWhileTheyMoveEndsTheMovesAndTheNextVisitFindsThemDown) {
    engine.advanceMs(300);
    press();
    at(100);
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(named("platform4"), nullptr);
    EXPECT_EQ(named("Button13"), nullptr);
    engine.advanceMs(1000);
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    engine.scenes.removeScene("LevelDec.Level7Dec");
    enter("LevelDec.Level7Dec");
    expectDown("on the next visit");
}

}  // namespace
