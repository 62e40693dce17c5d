/*
 * Drives the audio model by hand through update(), which takes an absolute time in milliseconds,
 * and checks channel states, gains, the request log and what reaches the sink. No sound is played:
 * RecordingSink stands where a backend would and keeps the calls it gets. The log and the sink
 * differ on purpose in these checks, since the log holds requests, refused ones too, while the
 * sink hears of real starts, stops and gain changes. Time moves only when a test calls update(),
 * so the order of requests and updates decides every expected number.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/expected_log.h"

namespace vx {
namespace {

// Keeps starts and stops in one ordered list so that tests can compare whole sequences; gain calls
// go apart, as fades would flood that list.
struct RecordingSink : AudioSink {
    void started(int ch, const std::string& file, int loops) override {
        events.push_back("started " + std::to_string(ch) + " " + file + " " + std::to_string(loops));
    }
    void stopped(int ch) override { events.push_back("stopped " + std::to_string(ch)); }
    void gainChanged(int ch, float gain) override {
        lastGain[ch] = gain;
        ++gainCalls;
    }
    std::vector<std::string> events;
    std::map<int, float> lastGain;
    int gainCalls = 0;
};

class AudioTest : public testing::Test {
protected:
    // The sink is attached before the test body runs, so it also hears the first request.
    void SetUp() override { audio.setSink(&sink); }
    Audio audio;
    RecordingSink sink;
};

TEST_F(AudioTest, LoopCountPlaysBackToBackThenFreesTheChannel) {
    struct Case {
        const char* file;
        int loops;
        double endMs;  // play starts at 100
    };
    // A sound plays loops + 1 times: 100 + 400 = 500 and 100 + 3 * 400 = 1300. The file without a
    // set duration counts as 1000 ms long, so 100 + 2 * 1000 = 2100.
    const Case cases[] = {{"gate.wav", 0, 500}, {"gate.wav", 2, 1300}, {"unknown.wav", 1, 2100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        Audio a;
        RecordingSink s;
        a.setSink(&s);
        a.setDuration("gate.wav", 400);
        a.update(100);
        ASSERT_TRUE(a.play(20, c.file, c.loops));
        // One millisecond before the end the channel is still busy; at exactly the end it is free.
        a.update(c.endMs - 1);
        EXPECT_EQ(a.state(20), ChannelState::Playing);
        EXPECT_EQ(a.file(20), c.file);
        a.update(c.endMs);
        EXPECT_EQ(a.state(20), ChannelState::Free);
        EXPECT_EQ(a.file(20), "");
        EXPECT_EQ(s.events, (std::vector<std::string>{
                                "started 20 " + std::string(c.file) + " " + std::to_string(c.loops), "stopped 20"}));
    }
    audio.play(1, "menu.mp3", Audio::kForever);
    audio.update(1e9);
    EXPECT_EQ(audio.state(1), ChannelState::Playing);
}

TEST_F(AudioTest, BusyOrFadingChannelStartsNothingAndKeepsItsFadeIn) {
    audio.setVolume(5, 0.5f);
    ASSERT_TRUE(audio.play(5, "stage3.mp3", Audio::kForever, 3000));
    audio.update(1500);
    audio.setVolume(5, 0.5f);
    EXPECT_FALSE(audio.play(5, "other.mp3", Audio::kForever, 3000));
    EXPECT_EQ(audio.file(5), "stage3.mp3");
    // Halfway through the 3000 ms fade at volume 0.5: 0.5 * 1500 / 3000 = 0.25.
    EXPECT_FLOAT_EQ(audio.gain(5), 0.25f);  // the running fade-in goes on, not restarted
    // A refused play is logged too, marked as not started.
    EXPECT_FALSE(audio.log().back().started);

    audio.fadeOut(5, 1000);
    EXPECT_EQ(audio.state(5), ChannelState::FadingOut);
    EXPECT_FALSE(audio.play(5, "stage3.mp3", Audio::kForever, 3000));
    // The fade-out began at 1500 and lasts 1000 ms, so the channel frees itself at 2500 and can be
    // played again.
    audio.update(2500);
    EXPECT_EQ(audio.state(5), ChannelState::Free);
    EXPECT_TRUE(audio.play(5, "stage3.mp3", Audio::kForever, 3000));
    EXPECT_FLOAT_EQ(audio.gain(5), 0);
    audio.update(5500);
    EXPECT_FLOAT_EQ(audio.gain(5), 0.5f);
    // The two refused plays leave no trace here.
    EXPECT_EQ(sink.events,
              (std::vector<std::string>{"started 5 stage3.mp3 -1", "stopped 5", "started 5 stage3.mp3 -1"}));
}

TEST_F(AudioTest, FadesRampTheGainAndFadeOutEndsWithTheChannelStopped) {
    audio.setVolume(4, 0.4f);
    audio.play(4, "second.mp3", Audio::kForever, 3000);
    // The starting gain is sent at once, so a fade-in does not open with a burst at full volume.
    EXPECT_FLOAT_EQ(sink.lastGain[4], 0);
    audio.update(1500);
    EXPECT_FLOAT_EQ(sink.lastGain[4], 0.2f);
    audio.setVolume(4, 0.8f);
    EXPECT_FLOAT_EQ(audio.gain(4), 0.4f);  // volume x fade
    audio.fadeOut(4, 1000);                // from half the fade-in down to silence
    // The fade level was 0.5 when the fade-out began at 1500. Half of its 1000 ms later the level
    // is 0.25, and 0.8 * 0.25 = 0.2.
    audio.update(2000);
    EXPECT_FLOAT_EQ(sink.lastGain[4], 0.2f);
    audio.update(2499);
    EXPECT_EQ(audio.state(4), ChannelState::FadingOut);
    audio.update(2500);
    EXPECT_EQ(audio.state(4), ChannelState::Free);
    EXPECT_FLOAT_EQ(audio.gain(4), 0);
    EXPECT_FLOAT_EQ(audio.volume(4), 0.8f);  // the volume stays as set
    EXPECT_EQ(sink.events.back(), "stopped 4");
}

TEST_F(AudioTest, FadeOutOfAFreeChannelDoesNothingAndASecondFadeKeepsTheFirstSchedule) {
    audio.fadeOut(9, 500);
    EXPECT_EQ(audio.state(9), ChannelState::Free);
    EXPECT_TRUE(sink.events.empty());

    audio.play(16, "Ending.mp3", Audio::kForever);
    audio.fadeOut(16, 500);
    audio.update(250);
    audio.fadeOut(16, 5000);
    // The first fade ends at 0 + 500. Had the second one replaced it, the channel would still be
    // fading here.
    audio.update(500);
    EXPECT_EQ(audio.state(16), ChannelState::Free);
}

TEST_F(AudioTest, StopsAreImmediateAndEveryRequestIsLoggedAtModelTime) {
    audio.update(100);
    audio.setVolume(17, 0.75f);
    audio.play(17, "ButtonPress.wav", 1);
    audio.play(1, "MenuSong.mp3", Audio::kForever, 3000);
    audio.update(200);
    audio.stop(17);
    EXPECT_EQ(audio.state(17), ChannelState::Free);
    audio.stopAll();
    EXPECT_EQ(audio.state(1), ChannelState::Free);
    // Channels are listed in ascending order although 17 was used first, and they stay listed once
    // free.
    EXPECT_EQ(audio.channels(), (std::vector<int>{1, 17}));

    struct Line {
        double timeMs;
        std::string op;
        int channel;
    };
    // Stopping everything is one request, logged with channel 0, not one entry per channel.
    const Line expected[] = {
        {100, "volume", 17}, {100, "play", 17}, {100, "play", 1}, {200, "stop", 17}, {200, "stopAll", 0}};
    ASSERT_EQ(audio.log().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(audio.log()[i].timeMs, expected[i].timeMs) << i;
        EXPECT_EQ(audio.log()[i].op, expected[i].op) << i;
        EXPECT_EQ(audio.log()[i].channel, expected[i].channel) << i;
    }
    const AudioRequest& play = audio.log()[1];
    EXPECT_EQ(play.file, "ButtonPress.wav");
    // The entry carries the channel's volume at the time of the request.
    EXPECT_FLOAT_EQ(play.volume, 0.75f);
    EXPECT_EQ(play.loops, 1);
    EXPECT_TRUE(play.started);
    EXPECT_EQ(audio.log()[2].fadeMs, 3000);
    // Channel 17 was already free when everything was stopped, so it is not reported as stopped
    // twice.
    EXPECT_EQ(sink.events, (std::vector<std::string>{"started 17 ButtonPress.wav 1", "started 1 MenuSong.mp3 -1",
                                                     "stopped 17", "stopped 1"}));
}

TEST_F(AudioTest, SinkHearsOfGainChangesOnly) {
    audio.play(18, "gateSounds.wav");
    // The last update is at 896, short of the default 1000 ms, so the sound plays throughout and
    // its one gain call is the one made at the start.
    for (int t = 0; t < 900; t += 16) audio.update(t);
    EXPECT_EQ(sink.gainCalls, 1);
    audio.setVolume(18, 0.3f);
    audio.setVolume(18, 0.3f);
    EXPECT_EQ(sink.gainCalls, 2);
}

TEST_F(AudioTest, BadRequestsPrintOneLineAndFallBackSafely) {
    // Seven of these eight calls are bad and print a line each; the play on channel 8 is valid and
    // gives the bad fade something to act on.
    const std::vector<std::string> lines = testsupport::linesLoggedBy([&] {
        EXPECT_FALSE(audio.play(0, "x.wav"));
        EXPECT_FALSE(audio.play(3, ""));
        audio.setVolume(2, 1.5f);
        audio.setVolume(6, NAN);
        EXPECT_TRUE(audio.play(7, "x.wav", -5));
        audio.play(8, "y.mp3", Audio::kForever);
        audio.fadeOut(8, -1);
        audio.setDuration("x.wav", -3);
    });
    EXPECT_EQ(lines.size(), 7u) << testing::PrintToString(lines);
    // Too large a volume is clamped to 1, while one that is not a number becomes 0, which is
    // silence.
    EXPECT_FLOAT_EQ(audio.volume(2), 1);
    EXPECT_FLOAT_EQ(audio.volume(6), 0);
    // Setting a duration adds no entry to the request log, so the fade-out is still last.
    EXPECT_EQ(audio.log().back().op, "fadeOut");
    EXPECT_EQ(audio.state(8), ChannelState::Free);  // a bad fade time stops at once
    audio.update(999);
    EXPECT_EQ(audio.state(7), ChannelState::Playing);
    // The loop count of -5 was taken as 0, and the rejected duration of -3 left the default of
    // 1000 ms in force.
    audio.update(1000);
    EXPECT_EQ(audio.state(7), ChannelState::Free);  // played once, the default length
}

TEST(ChannelStateName, NamesEveryState) {
    EXPECT_STREQ(channelStateName(ChannelState::Free), "free");
    EXPECT_STREQ(channelStateName(ChannelState::Playing), "playing");
    EXPECT_STREQ(channelStateName(ChannelState::FadingOut), "fadingOut");
}

}  // namespace
}  // namespace vx
