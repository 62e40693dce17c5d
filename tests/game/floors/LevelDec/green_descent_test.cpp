// "Floor 0" to "Floor -10": no diamond once it is taken, and the first
// world's last exit with its music.
#include <gtest/gtest.h>

#include "tests/game/floors/LevelDec/descent_floor_fixture.h"
#include "tests/game/floors/scene_case_name.h"

namespace {

using floortest::FloorTest;

// It adds nothing to its base but a suite name of its own: instantiating a suite runs all of its
// tests, so this one can be given the green floors alone.
class GreenDescent : public floortest::DescentFloorTest {};

TEST_P(GreenDescent, WithTheDiamondTakenBuildsNoDiamond) {
    // Set before the floor is entered, since the diamond is made or left out while the floor is
    // built.
    setSaved(game::savedFiles::coinCheck, state().coinCheck, 1);
    enter(record().sceneName);
    EXPECT_EQ(named("coin1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Records, GreenDescent, ::testing::ValuesIn(floortest::greenDescentFloors()),
                         floortest::NamedByScene{});

// The first world's last exit: "Floor -10"'s gate fades all music at its
// touch, and the dispatcher opens "Floor -11" with the red world's track.
class EndOfTheGreenDescent : public FloorTest {
protected:
    // The climb is marked as done, but the descent's progress is left to enterByDescendProgress(),
    // which each test calls with its own number.
    EndOfTheGreenDescent() {
        setSaved(game::savedFiles::Climbdone, state().Climbdone, 1);
        setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    }
    // Through the dispatcher, as a run does, with the floor shown a while.
    void enterByDescendProgress(int progress) {
        // The progress has to be in place before the dispatcher opens, because it picks the floor
        // by it: 10 leads to Level11Dec.
        setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, progress);
        engine.scenes.gotoScene("levelChanger2");
        // The first 300 ms are the dispatcher's wait before it opens the floor, and the other 500
        // show the floor.
        engine.advanceMs(300 + 500);
    }
};

TEST_F(EndOfTheGreenDescent, FloorMinus10sGateFadesTheMusicAndFloorMinus11OpensWithTheRedTrack) {
    enterByDescendProgress(10);
    ASSERT_EQ(engine.scenes.current(), "LevelDec.Level11Dec");
    ASSERT_EQ(engine.audio.file(5), "stage3.mp3");
    // Remembers the length of the audio log, so the fade checks look only at what the gate's touch
    // adds.
    const std::size_t before = engine.audio.log().size();
    // The gate's handler is called directly, so the test does not depend on steering the square
    // there.
    visit().CollisionGate2();
    engine.advanceFrames(2);
    EXPECT_TRUE(fadedOut(before, 5));
    EXPECT_FALSE(fadedOut(before, 20)) << "the gate sound is an effect";
    EXPECT_EQ(engine.audio.file(20), "gateSound.wav");
    EXPECT_EQ(state().UnlockedLevelsDec, 11);
    // The new number is in memory from the touch on, but the file and the dispatcher follow only
    // when the one-second gate delay ends.
    engine.advanceMs(1000);
    EXPECT_EQ(engine.scenes.current(), "levelChanger2");
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "11");
    EXPECT_NE(engine.audio.state(5), vx::ChannelState::Playing) << "silent as the gate delay ends";
    engine.advanceMs(300 + 20);
    EXPECT_EQ(engine.scenes.current(), "LevelDec.Level12Dec");
    EXPECT_EQ(engine.audio.file(10), "redLevel.mp3");
    EXPECT_NE(engine.audio.file(5), "stage3.mp3") << "the first world's track is not asked for again";
}

TEST_F(EndOfTheGreenDescent, TheOtherGatesAndEveryDeathLeaveTheTrackPlaying) {
    enterByDescendProgress(9);
    ASSERT_EQ(engine.scenes.current(), "LevelDec.Level10Dec");
    // Taken once, ahead of both the gate and the death, so the single fade check near the end
    // covers the two of them.
    const std::size_t before = engine.audio.log().size();
    visit().CollisionGate2();
    // Gate delay, dispatcher's wait and 20 ms to spare for frame rounding, which just reaches the
    // next floor.
    engine.advanceMs(1000 + 300 + 20);
    ASSERT_EQ(engine.scenes.current(), "LevelDec.Level11Dec");
    EXPECT_EQ(engine.audio.state(5), vx::ChannelState::Playing);
    EXPECT_EQ(engine.audio.file(5), "stage3.mp3");
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    engine.advanceMs(300);
    teleportOnto("spike6");
    // The game over begins 200 ms after the death and lasts 4000, so the track is checked half way
    // through it, before the menu opens.
    engine.advanceMs(200 + 2000);
    ASSERT_EQ(state().numberOfLifes, 0) << "into the game over";
    EXPECT_FALSE(fadedOut(before, 5));
    EXPECT_EQ(engine.audio.state(5), vx::ChannelState::Playing);
}

}  // namespace
