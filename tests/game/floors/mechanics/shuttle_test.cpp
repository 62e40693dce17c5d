// The shuttle on a small floor of its own: lava squares that step one period
// after the show, 1000 ms out and 1000 ms back without a jump or a pause,
// that kill where they are drawn, and whose timers end with the visit on
// every road out.
#include <gtest/gtest.h>

#include <cmath>

#include "game/floors/Levels/floor_parts.h"
#include "game/floors/mechanics/lava.h"
#include "game/floors/mechanics/lava_shuttle.h"
#include "tests/game/floors/floor_fixture.h"

namespace {

using floortest::FloorTest;

// Two squares on a platform: one bound for the left, one for the right.
game::LevelRecord fixtureFloor(double periodMs) {
    game::LevelRecord r = game::climbLevel(33);
    r.start = {285, 500};
    r.respawn = {285, 490};
    r.gateCentre = {270, 25};
    r.objects = game::join({{game::platform("platform3", {250, 10}, {160, 400}),
                             game::lava("lava", {10, 10}, {165, 390}), game::lava("lava2", {10, 10}, {165, 390})},
                            game::gate(*r.gateCentre, game::FirstPost::Right)});
    r.mechanics = {game::lavaShuttle({{"lava", game::Axis::X, 30, 200}, {"lava2", game::Axis::X, 280, 140}}, periodMs)};
    return r;
}

class Shuttle : public FloorTest {
protected:
    Shuttle() {
        // Empty scenes at the ends of the roads, so that every timer still
        // pending afterwards is the floor's.
        for (const char* end : {"menuLoad", "levelChanger"}) standIn(end);
    }
    void enterFixture(double periodMs = 2000) {
        game::defineLevelScene(*game, fixtureFloor(periodMs));
        enter("Levels.Level33");
        shownAt = engine.timeMs();
    }
    void at(double ms) {
        while (engine.timeMs() < shownAt + ms - 1e-6) engine.advanceFrames(1);
    }
    float x(const std::string& name) {
        const vx::DisplayObject* o = engine.display.get(visit().objects()[name]);
        return o ? o->x : -1;
    }
    double shownAt = 0;
};

constexpr float kNear = 0.01f;

TEST_F(Shuttle, FirstStepsOnePeriodAfterTheShowThenSwingsALegEachSecond) {
    enterFixture();
    EXPECT_EQ(engine.timers.pendingCount(), 1u) << "the repeating step timer alone";
    const std::vector<std::tuple<double, float, float>> samples{
        {1990, 165, 165},                         // at rest at the start until the first step
        {2500, 97.5f, 222.5f}, {3000, 30, 280},   // the first leg starts from x 165
        {3500, 115, 210},      {4000, 200, 140},  // the return leg
        {4500, 115, 210},      {5000, 30, 280},  {6000, 200, 140}, {9000, 30, 280}};
    for (const auto& [ms, left, right] : samples) {
        at(ms);
        SCOPED_TRACE(std::to_string(ms) + " ms");
        EXPECT_NEAR(x("lava"), left, kNear);
        EXPECT_NEAR(x("lava2"), right, kNear);
    }
}

// The next step and the end of the previous return fall in one frame: the
// square turns at its return place and goes on at the same speed.
TEST_F(Shuttle, TurnsWithoutAJumpOrAPauseWhereAStepMeetsTheLastReturn) {
    enterFixture();
    at(3100);
    float last = x("lava");
    const float perFrame = 170.f / 60;
    for (int frame = 0; frame < 240; ++frame) {
        engine.advanceFrames(1);
        const float now = x("lava");
        SCOPED_TRACE(engine.timeMs() - shownAt);
        EXPECT_LE(std::abs(now - last), perFrame + kNear) << "no jump";
        EXPECT_GT(std::abs(now - last), 0) << "no pause";
        last = now;
    }
}

TEST_F(Shuttle, KillsWhereItIsDrawnAndRunsIntoASquareInItsWay) {
    enterFixture();
    at(2700);  // lava on its way left, lava2 on its way right
    teleport(165, 390);
    engine.advanceFrames(2);
    EXPECT_NE(square(), nullptr) << "the start place is empty now";
    teleport(x("lava") - 9, 392);
    for (int frame = 0; frame < 6 && square(); ++frame) engine.advanceFrames(1);
    EXPECT_EQ(square(), nullptr) << "the square in its way";
    EXPECT_EQ(state().numberOfLifes, 4);
    at(4000);
    EXPECT_NEAR(x("lava"), 200, kNear) << "a death does not stop the shuttle";
}

TEST_F(Shuttle, TouchingBothSquaresAtOnceCostsOneLife) {
    enterFixture();
    at(1000);
    teleport(165, 392);
    engine.advanceFrames(3);
    EXPECT_EQ(square(), nullptr);
    EXPECT_EQ(state().numberOfLifes, 4);
}

TEST_F(Shuttle, TheExitDuringAStepLeavesThemAtTheStepPlacesWithNoTimerLeft) {
    enterFixture();
    at(2500);
    visit().CollisionGate2();
    at(2950);
    EXPECT_EQ(engine.timers.pendingCount(), 1u) << "the gate delay alone";
    EXPECT_NEAR(x("lava"), 165 - 135 * 0.95f, kNear) << "the step runs on";
    at(3400);
    EXPECT_NEAR(x("lava"), 30, kNear) << "and no return follows";
    EXPECT_NEAR(x("lava2"), 280, kNear);
    at(3520);
    EXPECT_EQ(engine.scenes.current(), "levelChanger");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

// The return handle of a visit is cancelled at its leave whatever it holds:
// nothing yet, or a return that has already run and whose slot a live timer
// of someone else may have taken since.
TEST_F(Shuttle, AStaleReturnHandleCancelsNothingElse) {
    enterFixture();
    at(1000);
    tap(300, -20);  // before the first step: no return was ever timed
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);

    enterFixture();
    at(3500);  // the first return has run
    bool fired = false;
    engine.timers.after(500, [&fired] { fired = true; });
    tap(300, -20);
    EXPECT_EQ(engine.timers.pendingCount(), 1u) << "the other timer lives on";
    engine.advanceMs(600);
    EXPECT_TRUE(fired);
}

TEST_F(Shuttle, GameOverKeepsThemSwingingUntilItsEndAndTheNextVisitStartsAfresh) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enterFixture();
    at(2500);
    visit().spikeHit();
    at(4000);
    EXPECT_NEAR(x("lava"), 200, kNear);
    at(2500 + 200 + 4000 + 20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    enterFixture();
    EXPECT_EQ(x("lava"), 165);
    at(1990);
    EXPECT_EQ(x("lava"), 165) << "the first step again one period after this show";
}

TEST_F(Shuttle, ALongerPeriodRestsTheMoversAtTheirReturnPlaces) {
    enterFixture(3700);
    at(3690);
    EXPECT_EQ(x("lava"), 165);
    at(3700 + 2000);
    EXPECT_NEAR(x("lava"), 200, kNear);
    at(3700 + 3690);
    EXPECT_NEAR(x("lava"), 200, kNear) << "at rest until the next step";
    at(3700 + 3700 + 1000);
    EXPECT_NEAR(x("lava"), 30, kNear);
}

}  // namespace
