// A world's last gate fades its track at the touch while the gate sound plays
// on; every other gate of the world leaves the track playing into the next
// floor. Each world is entered through the climb's dispatcher, as a run does.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/floors/floor_fixture.h"

namespace {

struct WorldEnd {
    std::string world;
    int lastProgress;  // the progress that opens the world's last floor
    int channel;
    std::string track;
};
void PrintTo(const WorldEnd& c, std::ostream* os) { *os << c.world; }

class EndOfAWorld : public floortest::FloorTest, public ::testing::WithParamInterface<WorldEnd> {
protected:
    // Past the dispatcher's 1000 ms wait, with the floor shown a while.
    void enterByProgress(int progress) { FloorTest::enterByProgress(progress, 1000 + 500); }
    static std::string scene(int progress) { return "Levels.Level" + std::to_string(progress); }
};

TEST_P(EndOfAWorld, TheLastGateFadesTheMusicWhileTheGateSoundPlaysOn) {
    const WorldEnd& c = GetParam();
    enterByProgress(c.lastProgress);
    ASSERT_EQ(engine.scenes.current(), scene(c.lastProgress));
    ASSERT_EQ(engine.audio.file(c.channel), c.track);
    const std::size_t before = engine.audio.log().size();
    visit().CollisionGate2();
    engine.advanceFrames(2);
    EXPECT_TRUE(fadedOut(before, c.channel));
    EXPECT_FALSE(fadedOut(before, 20)) << "the gate sound is an effect";
    EXPECT_EQ(engine.audio.file(20), "gateSound.wav");
    EXPECT_EQ(state().UnlockedLevels, c.lastProgress + 1);
}

TEST_P(EndOfAWorld, TheFloorBeforeLeavesTheTrackPlaying) {
    const WorldEnd& c = GetParam();
    enterByProgress(c.lastProgress - 1);
    ASSERT_EQ(engine.scenes.current(), scene(c.lastProgress - 1));
    const std::size_t before = engine.audio.log().size();
    visit().CollisionGate2();
    engine.advanceMs(1000 + 1000 + 20);
    EXPECT_FALSE(fadedOut(before, c.channel));
    ASSERT_EQ(engine.scenes.current(), scene(c.lastProgress));
    EXPECT_EQ(engine.audio.state(c.channel), vx::ChannelState::Playing);
    EXPECT_EQ(engine.audio.file(c.channel), c.track);
}

INSTANTIATE_TEST_SUITE_P(Climb, EndOfAWorld,
                         ::testing::Values(WorldEnd{"YellowWorld", 19, 4, "second.mp3"},
                                           WorldEnd{"WaterWorld", 29, 6, "Stage4.mp3"}),
                         [](const auto& info) { return info.param.world; });

}  // namespace
