// "Floor 6" to "Floor 10": Floor 7's upright spikes and the music fade at the
// end of the world.
#include <gtest/gtest.h>

#include "game/runtime/soundHandler.h"
#include "tests/game/floors/floor_fixture.h"

namespace {

using floortest::FloorTest;

// Plays the last floors of the first world and checks the size of two spikes and what becomes of
// the music on channel 5 when a gate is touched or a floor is quit. The end-of-world tests start
// through the dispatcher, note the length of the audio log, act, and then read the requests added
// since. Scene changes and fades run on the engine's clock, so the order of touch, advance and
// check matters.
TEST_F(FloorTest, FloorSevensSpikesStandUpright) {
    enter("Levels.Level6");
    for (const char* upright : {"spike5", "spike6"}) {
        EXPECT_EQ(named(upright)->width, 3) << upright;
        EXPECT_EQ(named(upright)->height, 10) << upright;
    }
}

class EndOfTheFirstWorld : public FloorTest {
protected:
    // Climb progress 9, entered through the dispatcher, as the climb does.
    EndOfTheFirstWorld() { enterByProgress(9, 300); }
    // Hands back a copy, so the result stays valid if the log grows later.
    std::vector<vx::AudioRequest> requestsSince(std::size_t from) {
        return {engine.audio.log().begin() + std::ptrdiff_t(from), engine.audio.log().end()};
    }
};

TEST_F(EndOfTheFirstWorld, TheGateOfFloorTenFadesTheMusicAndTheNextWorldsTrackFollowsTheWait) {
    ASSERT_EQ(engine.scenes.current(), "Levels.Level9");
    engine.advanceMs(500);
    ASSERT_EQ(engine.audio.file(5), "stage3.mp3");
    const std::size_t before = engine.audio.log().size();
    const double touched = engine.timeMs();
    visit().CollisionGate2();
    engine.advanceFrames(1);
    EXPECT_EQ(engine.audio.state(5), vx::ChannelState::FadingOut);
    bool faded = false;
    for (const vx::AudioRequest& r : requestsSince(before))
        faded |= r.op == "fadeOut" && r.channel == 5 && r.fadeMs == 1000;
    EXPECT_TRUE(faded);

    engine.advanceMs(1000);
    ASSERT_EQ(engine.scenes.current(), "levelChanger");
    EXPECT_EQ(readFile("UnlockedLevels.json"), "10");
    EXPECT_EQ(engine.audio.state(5), vx::ChannelState::Free) << "the fade ended with the gate delay";
    engine.advanceMs(300);
    EXPECT_EQ(engine.scenes.current(), "Levels.Level10") << "Floor 11 follows";
    const vx::AudioRequest* second = nullptr;
    for (const vx::AudioRequest& r : engine.audio.log())
        if (r.op == "play" && r.file == "second.mp3") second = &r;
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->started);
    EXPECT_EQ(second->channel, 4);
    // From the touch, 1000 ms of gate delay and 300 ms of waiting in levelChanger make 1300, with
    // 20 ms allowed either way.
    EXPECT_NEAR(second->timeMs - touched, 1300, 20) << "the gate delay, then the dispatcher's wait";
    EXPECT_EQ(engine.audio.state(4), vx::ChannelState::Playing);
}

TEST_F(EndOfTheFirstWorld, QuittingFloorTenDoesNotFadeTheMusicItself) {
    ASSERT_EQ(engine.scenes.current(), "Levels.Level9");
    // With menuLoad replaced, a fade logged after the tap is the floor's own and not the menu's.
    standIn("menuLoad");
    const std::size_t before = engine.audio.log().size();
    tap(300, -20);
    for (const vx::AudioRequest& r : requestsSince(before)) EXPECT_NE(r.op, "fadeOut");
    EXPECT_EQ(engine.audio.state(5), vx::ChannelState::Playing);
}

TEST_F(FloorTest, FloorNineRunsOnWithoutAFade) {
    setSaved(game::savedFiles::UnlockedLevels, state().UnlockedLevels, 8);
    engine.scenes.gotoScene("levelChanger");
    // Long enough for the dispatcher to open Floor 9 from the stored progress of 8.
    engine.advanceMs(800);
    ASSERT_EQ(engine.scenes.current(), "Levels.Level8");
    visit().CollisionGate2();
    engine.advanceMs(1300);
    ASSERT_EQ(engine.scenes.current(), "Levels.Level9");
    EXPECT_EQ(engine.audio.state(5), vx::ChannelState::Playing);
    EXPECT_EQ(engine.audio.file(5), "stage3.mp3");
}

}  // namespace
