// Moving spikes: out and home on a repeating timer from one period after the
// show, deadly wherever they are drawn, stopped on every road out with no
// timer left behind; the same mechanic with another floor's parameters.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/floors/mechanics/moving_spikes.h"
#include "tests/game/floors/scene_case_name.h"
#include "tests/game/floors/shown_floor_fixture.h"

namespace {

using floortest::ShownFloorTest;

// Tests enter a floor with enterFloor and then move along its timeline with at(ms), counted from
// the show. The helpers read a spike's current place and probe whether a spot is deadly.
class MovingSpikes : public ShownFloorTest {
protected:
    // Reads the spike through the visit's own object list and gives -1 once it has been removed.
    float y(const std::string& spike) {
        const vx::DisplayObject* o = engine.display.get(visit().objects()[spike]);
        return o ? o->y : -1;
    }
    // Puts the square at a spot and gives the physics two frames to report a contact. After a true
    // result there is no square until the respawn, so a test that probes twice tries the harmless
    // spot first.
    bool dies(float x, float atY) {
        teleport(x, atY);
        engine.advanceFrames(2);
        return square() == nullptr;
    }
};

// A trip that ends as the next step begins turns from its very end.
constexpr float kTurn = 0.01f;

// One moment on a floor's timeline, with the expected y of spike4 (spikeA) and spike5 (spikeB).
// The samples of one vector share the scene of the first and must be in ascending time, because
// the clock only runs forward.
struct Sample {
    const char* scene;
    double ms;  // after the show
    float spikeA, spikeB;
};
void PrintTo(const Sample& s, std::ostream* os) { *os << s.scene << " at " << s.ms << " ms"; }

// The parameter is a whole timeline, so a floor is entered once and its samples follow one
// continuous visit.
class Timeline : public MovingSpikes, public ::testing::WithParamInterface<std::vector<Sample>> {};

TEST_P(Timeline, OutInTheFirstHalfOfEachPeriodAndHomeInTheSecond) {
    const std::vector<Sample>& samples = GetParam();
    enterFloor(samples.front().scene);
    for (const Sample& s : samples) {
        at(s.ms);
        SCOPED_TRACE(std::to_string(s.ms) + " ms");
        EXPECT_NEAR(y("spike4"), s.spikeA, kTurn);
        EXPECT_NEAR(y("spike5"), s.spikeB, kTurn);
    }
}

// Both floors move every 2000 ms, with 1000 ms out and 1000 ms home. On "Floor 8" spike4 leaves
// 380 at 2000, passes (380 + 270) / 2 = 325 at 2500, reaches 270 at 3000 and is home at 4000. On
// "Floor 9" the first trip passes (200 + 370) / 2 = 285, but later ones start from home at 250 and
// pass (250 + 370) / 2 = 310.
INSTANTIATE_TEST_SUITE_P(Floors, Timeline,
                         ::testing::Values(
                             // "Floor 8": home is where they are built.
                             std::vector<Sample>{{"Levels.Level7", 0, 380, 250},
                                                 {"Levels.Level7", 1999, 380, 250},
                                                 {"Levels.Level7", 2500, 325, 210},
                                                 {"Levels.Level7", 3000, 270, 170},
                                                 {"Levels.Level7", 3500, 325, 210},
                                                 {"Levels.Level7", 4000, 380, 250},
                                                 {"Levels.Level7", 5000, 270, 170},
                                                 {"Levels.Level7", 6000, 380, 250}},
                             // "Floor 9": the first trip starts from the built y 200; never back there.
                             std::vector<Sample>{{"Levels.Level8", 1999, 200, 200},
                                                 {"Levels.Level8", 2500, 285, 285},
                                                 {"Levels.Level8", 3000, 370, 370},
                                                 {"Levels.Level8", 4000, 250, 250},
                                                 {"Levels.Level8", 4500, 310, 310},
                                                 {"Levels.Level8", 5000, 370, 370},
                                                 {"Levels.Level8", 6000, 250, 250}}),
                         [](const auto& info) { return floortest::sceneCaseName(info.param.front().scene); });

TEST_F(MovingSpikes, KillWhereTheyAreDrawnNotWhereTheyWereBuilt) {
    enterFloor("Levels.Level7");
    at(2990);  // spike4 nearly out at y 270, built at y 380
    EXPECT_FALSE(dies(130, 380)) << "the built place is empty now";
    EXPECT_TRUE(dies(130, y("spike4")));
    // One life fewer than the five at the start, so the first probe cost nothing.
    EXPECT_EQ(state().numberOfLifes, 4);
}

TEST_F(MovingSpikes, RunIntoASquareInTheirWay) {
    enterFloor("Levels.Level7");
    at(2900);  // spike4 rising, 10 units below its out position
    // Makes sure the spike has not yet reached the place where the square is put, so the contact
    // comes from the spike's own movement.
    ASSERT_GT(y("spike4"), 278);
    teleport(130, 268);
    // Ten frames, about 167 ms, cover the last 100 ms of the trip. They stay below the 200 ms
    // respawn delay, and the loop ends at the death, so a returned square cannot be mistaken for a
    // survivor.
    for (int frame = 0; frame < 10 && square(); ++frame) engine.advanceFrames(1);
    EXPECT_EQ(square(), nullptr);
    EXPECT_EQ(state().numberOfLifes, 4);
}

TEST_F(MovingSpikes, KillOnTheWayToo) {
    enterFloor("Levels.Level8");
    at(2500);  // spike5 halfway down, at y 285
    EXPECT_FALSE(dies(215, 200)) << "the built place";
    // The outward trip lasts until 3000 ms, so the spike is still between its built y 200 and its
    // out y 370, and the death below happens at neither end.
    at(2500 + 300);
    const float halfwayBack = y("spike5");
    EXPECT_GT(halfwayBack, 200);
    EXPECT_LT(halfwayBack, 370);
    EXPECT_TRUE(dies(215, halfwayBack));
}

TEST_F(MovingSpikes, ADeathLeavesThemMoving) {
    enterFloor("Levels.Level7");
    at(2500);
    ASSERT_TRUE(dies(130, y("spike4")));
    // The same values as on the undisturbed timeline, 270 at 3000 and 380 at 4000, show that the
    // death neither paused nor restarted the timers.
    at(3000);
    EXPECT_NEAR(y("spike4"), 270, kTurn);
    at(4000);
    EXPECT_NEAR(y("spike4"), 380, kTurn);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, visit().record().respawn->x);
}

TEST_F(MovingSpikes, QuitWithinTheFirstPeriodStopsThemBeforeTheyEverMove) {
    enterFloor("Levels.Level7");
    EXPECT_EQ(engine.timers.pendingCount(), 1u) << "the repeating move timer";
    at(1500);
    // Taken before the tap, so that the visit's object list can still be read once the scene has
    // changed.
    game::LevelVisit& left = visit();
    EXPECT_EQ(y("spike4"), 380);
    tap(300, -20);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    EXPECT_FALSE(left.objects()["spike4"]);
}

TEST_F(MovingSpikes, QuitDuringATripLeavesNoTimerAndRemovesThemAtOnce) {
    enterFloor("Levels.Level7");
    at(2500);
    // The repeating timer started at the show. The return timer was added by the move at 2000 and
    // is due at 3000.
    EXPECT_EQ(engine.timers.pendingCount(), 2u) << "the move timer and the return timer";
    // Capture starts before the tap, so it also catches anything logged by the teardown itself.
    captureStderr();
    tap(300, -20);
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    // Runs to about 7500 ms, past the return due at 3000 and the moves due at 4000 and 6000.
    engine.advanceMs(5000);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "no step runs on removed spikes";
}

TEST_F(MovingSpikes, TheExitStopsThemWhereTheirTripEnds) {
    enterFloor("Levels.Level7");
    at(2500);  // 500 ms after a move step: on the way out
    visit().CollisionGate2();
    at(3000);
    EXPECT_NEAR(y("spike4"), 270, 0.01) << "the trip out runs to its end";
    // The scene changes 1000 ms after the gate, at 3500, so 3480 and 3520 lie on either side of
    // it. A return at 3000 would have carried the spike well away from 270 by 3480.
    at(3480);
    EXPECT_NEAR(y("spike4"), 270, 0.01) << "no way home follows";
    EXPECT_NEAR(y("spike5"), 170, 0.01);
    at(3520);
    EXPECT_EQ(engine.scenes.current(), "levelChanger");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_F(MovingSpikes, TheExitDuringTheWaitLeavesThemAtTheirBuiltPlace) {
    enterFloor("Levels.Level8");
    at(1000);
    visit().CollisionGate2();
    // The gate delay ends at 2000 ms, so at 1900 the spikes still exist and can be read.
    at(1900);
    EXPECT_EQ(y("spike4"), 200);
}

TEST_F(MovingSpikes, GameOverKeepsThemMovingAndWhiteningUntilTheEndOfTheWait) {
    // Leaves one life, so the death at 1000 ms starts the game over.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enterFloor("Levels.Level7");
    at(1000);
    ASSERT_TRUE(dies(130, 380));
    at(3000);
    EXPECT_NEAR(y("spike4"), 270, kTurn);
    at(4000);
    EXPECT_NEAR(y("spike4"), 380, kTurn);
    // The game over begins at 1200 ms, when the respawn finds no life, and its 2000 ms fade has
    // ended by 3200.
    EXPECT_EQ(named("spike4")->fill, (vx::Color{1, 1, 1, 1}));
    at(5000);
    EXPECT_NEAR(y("spike4"), 270, kTurn);
    EXPECT_EQ(engine.scenes.current(), "Levels.Level7");
    // Death at 1000, 200 ms until the respawn, a 4000 ms wait and a frame's margin make 5220 ms.
    at(1000 + 200 + 4000 + 20);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_F(MovingSpikes, EachVisitHasItsOwnTimers) {
    enterFloor("Levels.Level7");
    at(2500);
    visit().CollisionGate2();
    at(3600);
    // Must be zero here, or the single timer counted after the next show could be one left from
    // the first floor.
    ASSERT_EQ(engine.timers.pendingCount(), 0u);
    enterFloor("Levels.Level8");
    EXPECT_EQ(engine.timers.pendingCount(), 1u);
    // enterFloor starts the count again, so this is 1999 ms after the second show, not the first.
    at(1999);
    EXPECT_EQ(y("spike4"), 200) << "the first move comes one period after this show";
    at(3000);
    EXPECT_NEAR(y("spike4"), 370, kTurn);
}

// The same mechanic with a later floor's parameters: a longer period, two
// spikes against the walls that travel without a rest at either end.
TEST_F(MovingSpikes, AnotherFloorGivesOnlyItsParameters) {
    game::LevelRecord r = game::climbLevel(19);
    r.start = {155, 500};
    r.respawn = {155, 490};
    r.objects = {game::spike("spike", {10, 3}, {300, 100}), game::spike("spike2", {10, 3}, {20, 100})};
    // Each spike gives its out y and then its home y. Both are built at their home, 100, so the
    // first trip covers the same way as the later ones.
    r.mechanics = {game::movingSpikes({{"spike", 370, 100}, {"spike2", 370, 100}}, game::ShuttleTiming::halves(3000))};
    game::defineLevelScene(*game, r);
    enterFloor("Levels.Level19");
    // With halves of 3000 ms, the first trip leaves at 3000, passes (100 + 370) / 2 = 235 at 3750
    // and is out at 4500. The way home passes 235 at 5250 and ends at 6000, just as the next trip
    // begins.
    const std::vector<std::pair<double, float>> samples{{2990, 100}, {3750, 235}, {4500, 370}, {5250, 235},
                                                        {6000, 100}, {7500, 370}, {9000, 100}};
    for (const auto& [ms, expected] : samples) {
        at(ms);
        EXPECT_NEAR(y("spike"), expected, kTurn) << ms;
        EXPECT_NEAR(y("spike2"), expected, kTurn) << ms;
    }
    EXPECT_TRUE(dies(300, y("spike")));
}

TEST_F(MovingSpikes, ASpikeTheObjectListLacksIsNamedOnceAndTheOthersMove) {
    game::LevelRecord r = game::climbLevel(7);
    r.start = {160, 500};
    r.respawn = {160, 490};
    r.objects = {game::spike("spike2", {10, 3}, {100, 300})};
    // The unknown spike comes first, so spike2 moves only if the mechanic carries on after failing
    // to find it.
    r.mechanics = {game::movingSpikes({{"spike9", 100, 300}, {"spike2", 200, 300}}, game::ShuttleTiming::halves(2000))};
    game::defineLevelScene(*game, r);
    expectLogLine("no spike spike9");
    captureStderr();
    enterFloor("Levels.Level7");
    // Late enough for the move at 2000 to have run, so the single line also shows that the report
    // is not repeated with each step. In halves of 2000 ms, spike2 has just reached its out y 200.
    at(3000);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("spike9"), std::string::npos);
    EXPECT_NEAR(y("spike2"), 200, kTurn);
}

TEST_F(MovingSpikes, TimingThatCannotRunIsNamedOnceAndRunsInHalvesOfItsPeriod) {
    game::LevelRecord r = game::climbLevel(7);
    r.start = {160, 500};
    r.respawn = {160, 490};
    r.objects = {game::spike("spike2", {10, 3}, {100, 300})};
    // Period 2000, trip 1000, return at 2500. The return would fall 500 ms after the following
    // move has begun. In halves instead, spike2 goes out from 2000 to 3000 and is home at 4000.
    r.mechanics = {game::movingSpikes({{"spike2", 200, 300}}, {2000, 1000, 2500})};  // returns after the next move
    game::defineLevelScene(*game, r);
    expectLogLine("cannot run; using half of 2000 ms");
    captureStderr();
    enterFloor("Levels.Level7");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    at(4000);
    EXPECT_NEAR(y("spike2"), 300, kTurn) << "home again after half the period";
    // 500 ms into the second trip, so the quit has to stop a spike on its way under the
    // replacement timing too.
    at(4500);
    game::LevelVisit& left = visit();
    tap(300, -20);
    EXPECT_FALSE(left.objects()["spike2"]);
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

}  // namespace
