// "Floor 31" to "Floor 40", the fire world, as they are played: deaths on
// lava and walls with the gravity reset, Floor 32's roof-drop button, the lava
// shuttle of Floors 34 and 35 and the sweep of Floors 39 and 40, and the music
// fade at the end of the world.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/floors/Levels/climb_floors.h"
#include "tests/game/floors/scene_case_name.h"
#include "tests/game/floors/shown_floor_fixture.h"

namespace {

using floortest::ShownFloorTest;

class FireFloor : public ShownFloorTest {
protected:
    float x(const std::string& name) { return named(name) ? named(name)->x : -1; }
    float y(const std::string& name) { return named(name) ? named(name)->y : -1; }
    bool dies(float atX, float atY) {
        teleport(atX, atY);
        for (int frame = 0; frame < 4 && square(); ++frame) engine.advanceFrames(1);
        return square() == nullptr;
    }
    float gravityY() { return engine.physics.gravity().y; }
};

class FireFloors : public FireFloor, public ::testing::WithParamInterface<floortest::ClimbFloor> {};

// Floors 31 to 33 put the gravity back at a death; the deadly walls of the
// later floors kill like the lava.
TEST_P(FireFloors, DieOnTheirLavaAndWallsAndPutTheGravityBackWhereTheyDo) {
    enterFloor(GetParam().scene);
    const game::LevelRecord& r = visit().record();
    const bool gravityReset = r.levelNumber <= 32;
    engine.physics.setGravity(0, -30);
    teleportOnto(GetParam().deadly);
    engine.advanceFrames(2);
    ASSERT_EQ(square(), nullptr) << GetParam().deadly << " kills";
    EXPECT_EQ(state().numberOfLifes, 4);
    EXPECT_EQ(gravityY(), gravityReset ? 20 : -30) << "the gravity reset at a death";
    engine.physics.setGravity(0, 20);
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, r.respawn->x);
    EXPECT_NEAR(square()->y, r.respawn->y, 10);
    if (r.wallMode == game::WallMode::Deadly) {
        engine.advanceMs(300);
        EXPECT_TRUE(dies(19, 300)) << "the left wall kills";
    }
}

INSTANTIATE_TEST_SUITE_P(Records, FireFloors, ::testing::ValuesIn(floortest::climbFloors(30, 39)),
                         floortest::NamedByScene{});

// ---- Floor 32's button -------------------------------------------------------

class FloorThirtyTwo : public FireFloor {
protected:
    void enterFloor() {
        FireFloor::enterFloor("Levels.Level31");
        watchTouches("button");
    }
    void touchButton() { touchFrom(285, 474); }
    void expectUnpressed() {
        EXPECT_NEAR(y("button"), 490, 0.01);
        EXPECT_NEAR(y("platform5"), -100, 0.01);
        EXPECT_NEAR(y("platform5U"), -106, 0.01);
    }
    void expectPressed() {
        EXPECT_NEAR(y("button"), 550, 0.01);
        EXPECT_NEAR(y("platform5"), 100, 0.01);
        EXPECT_NEAR(y("platform5U"), 106, 0.01);
    }
    // Back over the start platform, out of the button's way.
    void stepAside() {
        teleport(30, 440);
        engine.advanceFrames(1);
    }
};

TEST_F(FloorThirtyTwo, APressDropsTheStepOutOfTheRoofAndSinksTheButtonForGood) {
    enterFloor();
    expectUnpressed();
    touchButton();
    stepAside();
    while (engine.timeMs() < touches.back() + 250) engine.advanceFrames(1);
    EXPECT_GT(y("button"), 490) << "sinking";
    EXPECT_GT(y("platform5"), -100) << "coming down";
    while (engine.timeMs() < touches.back() + 1000 + 20) engine.advanceFrames(1);
    expectPressed();
    EXPECT_EQ(named("platform5")->x, 120);
    EXPECT_EQ(engine.timers.pendingCount(), 0u) << "no timed return";
    engine.advanceMs(3000);
    expectPressed();
    float vy = 0;
    teleport(120, 85);  // onto the lowered step
    for (int frame = 0; frame < 10 && vy > -200; ++frame) {
        engine.advanceFrames(1);
        vy = squareVy();
    }
    EXPECT_LT(vy, -200) << "the lowered step bounces like a platform";
}

TEST_F(FloorThirtyTwo, EveryDeathPutsTheButtonAndTheStepBack) {
    enterFloor();
    visit().spikeHit();  // unpressed: nothing moves
    engine.advanceMs(200);
    expectUnpressed();
    touchButton();
    stepAside();
    engine.advanceMs(1100);
    expectPressed();
    visit().spikeHit();
    const double died = engine.timeMs();
    while (engine.timeMs() < died + 250) engine.advanceFrames(1);
    EXPECT_LT(y("platform5"), 100) << "on its way up";
    while (engine.timeMs() < died + 1000 + 20) engine.advanceFrames(1);
    expectUnpressed();
    touchButton();  // and the button can be pressed again
    stepAside();
    engine.advanceMs(1100);
    expectPressed();
}

TEST_F(FloorThirtyTwo, ADeathDuringThePressEndsUnpressed) {
    enterFloor();
    touchButton();
    stepAside();
    engine.advanceMs(300);
    visit().spikeHit();
    engine.advanceMs(1100);
    expectUnpressed();
}

TEST_F(FloorThirtyTwo, TheDeathThatEndsTheGameAlsoPutsThemBackWhileTheyFade) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enterFloor();
    touchButton();
    stepAside();
    engine.advanceMs(1100);
    visit().spikeHit();
    engine.advanceMs(200 + 2000 + 20);
    expectUnpressed();
    EXPECT_EQ(named("platform5")->fill, (vx::Color{1, 1, 1, 1}));
}

// The step comes down on a square bouncing under it: pushed down ahead of
// it, never inside it or above it.
TEST_F(FloorThirtyTwo, TheLoweringStepPushesASquareUnderItDown) {
    enterFloor();
    touchButton();
    stepAside();
    for (int frame = 0; frame < 70; ++frame) {
        if (frame == 20) teleport(120, 60);
        engine.advanceFrames(1);
        if (frame < 20 || !square()) continue;
        const float stepBottom = y("platform5") + 5, squareTop = square()->y - 3.5f;
        ASSERT_GE(squareTop, stepBottom - 0.5f) << "frame " << frame;
    }
}

// ---- the lava shuttle of Floors 34 and 35 -----------------------------------

struct Sample {
    double ms;  // after the show
    std::vector<std::pair<std::string, float>> xs;
};
struct Timeline {
    std::string scene;
    std::vector<Sample> samples;
};
void PrintTo(const Timeline& t, std::ostream* os) { *os << t.scene; }

// Where the lava of a floor with a moving lava mechanic is at moments after the show.
class LavaTimeline : public FireFloor, public ::testing::WithParamInterface<Timeline> {};

TEST_P(LavaTimeline, MovesTheLavaOnTheFloorsRhythm) {
    enterFloor(GetParam().scene);
    for (const Sample& s : GetParam().samples) {
        at(s.ms);
        SCOPED_TRACE(std::to_string(s.ms) + " ms");
        for (const auto& [name, expected] : s.xs) EXPECT_NEAR(x(name), expected, 0.01) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shuttle, LavaTimeline,
    ::testing::Values(Timeline{"Levels.Level33",
                               {{1990, {{"lava", 165}, {"lava2", 165}, {"lava7", 165}}},
                                {3000, {{"lava", 30}, {"lava2", 280}, {"lava3", 30}, {"lava6", 280}, {"lava7", 30}}},
                                {4000, {{"lava", 200}, {"lava2", 140}, {"lava5", 200}, {"lava4", 140}}},
                                {4500, {{"lava", 115}, {"lava2", 210}}},
                                {5000, {{"lava", 30}, {"lava2", 280}}}}},
                      Timeline{"Levels.Level34",
                               {{1990, {{"lava", 165}, {"lava2", 165}}},
                                {3000, {{"lava", 90}, {"lava2", 200}, {"lava4", 280}, {"lava5", 30}}},
                                {3500, {{"lava", 170}, {"lava2", 170}}},  // they cross in the middle of every leg
                                {4000, {{"lava", 250}, {"lava2", 140}, {"lava6", 140}, {"lava7", 200}}},
                                {4500, {{"lava", 170}, {"lava2", 170}}},
                                {5000, {{"lava", 90}, {"lava2", 200}}}}}),
    floortest::NamedByScene{});

TEST_F(FireFloor, FloorThirtyFivesCrossingSquaresCostOneLife) {
    enterFloor("Levels.Level34");
    at(3500);
    EXPECT_TRUE(dies(170, 332));
    EXPECT_EQ(state().numberOfLifes, 4);
}

// ---- the lava sweep of Floors 39 and 40 --------------------------------------

// Every row closes from both walls.
INSTANTIATE_TEST_SUITE_P(
    Sweep, LavaTimeline,
    ::testing::Values(
        Timeline{"Levels.Level38",
                 {{1990, {{"lava", -160}, {"lava2", 460}, {"lava3", -160}, {"lava4", 460}}},
                  {2500, {{"lava", 0}, {"lava2", 310}}},
                  {3000, {{"lava", 160}, {"lava2", 160}, {"lava3", 160}, {"lava4", 160}}},
                  {4000, {{"lava", -160}, {"lava2", 460}}},
                  {5000, {{"lava", 160}, {"lava4", 160}}}}},
        Timeline{
            "Levels.Level39",
            {{3690, {{"lava", -160}, {"lava8", 460}}},
             {4700, {{"lava", 160}, {"lava2", 160}, {"lava5", 160}, {"lava6", 160}, {"lava7", 160}, {"lava8", 160}}},
             {5700, {{"lava", -160}, {"lava2", 460}, {"lava7", -160}}},
             {7390, {{"lava5", -160}, {"lava6", 460}}},
             {8400, {{"lava5", 160}, {"lava6", 160}}}}}),
    floortest::NamedByScene{});

TEST_F(FireFloor, ASweepRowKillsASquareInItsBandAsTheBarsPassAndSparesOneAboveIt) {
    enterFloor("Levels.Level39");
    at(3700 + 900);  // the bars nearly met
    EXPECT_FALSE(dies(100, 265)) << "above the row at y 280";
    EXPECT_TRUE(dies(100, 360)) << "in the band of the row at y 360";
    EXPECT_EQ(state().numberOfLifes, 4);
}

// Every music channel fades at the touch itself, the world's track
// ("stage5.mp3", channel 7) among them; the gate sound's channel does not.
TEST_F(FireFloor, OnlyTheGateOfFloorFortyFadesTheMusicAndAtItsTouch) {
    for (const char* scene : {"Levels.Level38", "Levels.Level39"}) {
        SCOPED_TRACE(scene);
        enterFloor(scene);
        at(500);
        const std::size_t before = engine.audio.log().size();
        visit().CollisionGate2();
        EXPECT_EQ(fadedOut(before, 7), std::string(scene) == "Levels.Level39");
        EXPECT_FALSE(fadedOut(before, 20)) << "the gate sound is an effect";
        at(500 + 1000 + 20);
        ASSERT_EQ(engine.scenes.current(), "levelChanger");
    }
}

}  // namespace
