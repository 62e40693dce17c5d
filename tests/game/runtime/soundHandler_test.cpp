/*
 * Checks what the sound handler asks of the engine's audio, using the request log and the channel
 * states. A play call sets the volume at once but starts the sound from a timer 10 ms later, so
 * the tests advance the engine before they expect a channel to play. With the sound choice at 2, a
 * play call stops all audio immediately instead. One table of play methods and their expected
 * requests drives several of the tests.
 */
#include "game/runtime/soundHandler.h"

#include "tests/game/runtime/game_fixture.h"

namespace {

using vx::ChannelState;
using Op = void (game::SoundHandler::*)();

// One play method and the request it must lead to. op is a pointer to member, so a loop can run
// through the methods.
struct PlayCase {
    const char* name;
    Op op;
    const char* file;
    int channel;
    float volume;
    // Repeats after the first pass: 0 plays once, 1 twice and 2 three times.
    int loops;
    double fadeInMs;
};

constexpr int kForever = vx::Audio::kForever;
// No two rows share a channel, so the fade test can start them all together without one blocking
// another.
const PlayCase kPlays[] = {
    {"playCoinSound", &game::SoundHandler::playCoinSound, "gateSounds.wav", 18, 0.75f, 0, 0},
    {"buttonPress", &game::SoundHandler::buttonPress, "ButtonPress.wav", 17, 0.75f, 0, 0},
    {"Dead", &game::SoundHandler::Dead, "dedSounds.wav", 22, 1.0f, 0, 0},
    {"Gate", &game::SoundHandler::Gate, "gateSound.wav", 20, 0.75f, 2, 0},
    {"playMenuMusic", &game::SoundHandler::playMenuMusic, "MenuSong.mp3", 1, 0.5f, kForever, 3000},
    {"playSecondMusic", &game::SoundHandler::playSecondMusic, "second.mp3", 4, 0.4f, kForever, 3000},
    {"playThirdMusic", &game::SoundHandler::playThirdMusic, "stage3.mp3", 5, 0.5f, kForever, 3000},
    {"playFourthMusic", &game::SoundHandler::playFourthMusic, "Stage4.mp3", 6, 0.5f, kForever, 3000},
    {"playFifthMusic", &game::SoundHandler::playFifthMusic, "stage5.mp3", 7, 0.5f, kForever, 3000},
    {"playSixthMusic", &game::SoundHandler::playSixthMusic, "stage6.mp3", 8, 0.6f, kForever, 3000},
    {"playSeventhMusic", &game::SoundHandler::playSeventhMusic, "redLevel.mp3", 10, 0.6f, kForever, 3000},
    {"playEndingMusic", &game::SoundHandler::playEndingMusic, "Ending.mp3", 16, 0.7f, kForever, 3000},
};

class SoundTest : public gametest::GameTest {
protected:
    // The stored choice is read when the handler starts, so a test has to write soundChoice.json
    // before its first call to this.
    game::SoundHandler& sound() { return game->startSoundHandler(); }
    // The inner parentheses are required, because a call binds tighter than the .* operator.
    void call(Op op) { (sound().*op)(); }
    // Keeps the order of the log, so back() is the latest request of that kind.
    std::vector<vx::AudioRequest> requests(const std::string& op) {
        std::vector<vx::AudioRequest> found;
        for (const vx::AudioRequest& r : engine.audio.log())
            if (r.op == op) found.push_back(r);
        return found;
    }
};

TEST_F(SoundTest, EveryPlayUsesItsChannelVolumeLoopsAndFadeTenMillisecondsLater) {
    for (const PlayCase& c : kPlays) {
        SCOPED_TRACE(c.name);
        double calledAt = engine.timeMs();
        call(c.op);
        EXPECT_FLOAT_EQ(engine.audio.volume(c.channel), c.volume) << "volume at once";
        EXPECT_EQ(engine.audio.state(c.channel), ChannelState::Free) << "not before 10 ms";
        engine.advanceMs(10);
        EXPECT_EQ(engine.audio.state(c.channel), ChannelState::Playing);
        EXPECT_EQ(engine.audio.file(c.channel), c.file);
        const vx::AudioRequest play = requests("play").back();
        EXPECT_EQ(play.channel, c.channel);
        EXPECT_EQ(play.file, c.file);
        EXPECT_EQ(play.loops, c.loops);
        EXPECT_EQ(play.fadeMs, c.fadeInMs);
        EXPECT_TRUE(play.started);
        EXPECT_GE(play.timeMs, calledAt + 10);
        // Timers run on frames, so the start may come up to one frame late. At 60 frames a second
        // that is between 10 and about 26.7 ms after the call.
        EXPECT_LT(play.timeMs, calledAt + 10 + 1000.0 / 60);
    }
    EXPECT_EQ(requests("play").size(), std::size(kPlays));
}

TEST_F(SoundTest, ButtonSoundPlaysTwiceOnceTheChoiceIsOne) {
    sound().buttonPress();
    engine.advanceMs(10);
    EXPECT_EQ(requests("play").back().loops, 0);
    // Gives the first press time to finish; a busy channel would not start the second one.
    engine.advanceMs(2000);
    // Goes through 2 and back to 1, so the choice ends as a stored 1. With no choice stored, the
    // press above had 0 repeats.
    sound().saveSoundChoice(2);
    sound().saveSoundChoice(1);
    sound().buttonPress();
    engine.advanceMs(10);
    EXPECT_EQ(requests("play").back().loops, 1);
}

TEST_F(SoundTest, ASecondPlayOnABusyChannelStartsNothingButSetsTheVolume) {
    sound().playThirdMusic();
    engine.advanceMs(500);
    // Moves the volume away from its usual 0.5, so the next call visibly sets it back.
    engine.audio.setVolume(5, 0.1f);
    sound().playThirdMusic();
    EXPECT_FLOAT_EQ(engine.audio.volume(5), 0.5f);
    engine.advanceMs(20);
    auto plays = requests("play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[0].started);
    // The refused play is still logged, with started false, which is why two requests are counted.
    EXPECT_FALSE(plays[1].started);
    EXPECT_EQ(engine.audio.state(5), ChannelState::Playing);
}

TEST_F(SoundTest, FadeAllFadesEveryMusicChannelAndLeavesTheEffects) {
    for (const PlayCase& c : kPlays) call(c.op);
    engine.advanceMs(20);
    sound().fadeAll();
    for (int music : {1, 4, 5, 6, 7, 8, 10, 16}) EXPECT_EQ(engine.audio.state(music), ChannelState::FadingOut) << music;
    for (int effect : {17, 18, 20, 22}) EXPECT_EQ(engine.audio.state(effect), ChannelState::Playing) << effect;

    // Asked for while channel 1 is fading, this play is dropped and not kept for later, so the
    // channel is free once the fade ends.
    sound().playMenuMusic();
    engine.advanceMs(20);
    EXPECT_FALSE(requests("play").back().started) << "a fading channel is still busy";

    // About 520 ms after fadeAll the ending track is done and the menu music still fades. Another
    // 500 ms later the other music channels are free too.
    engine.advanceMs(500);
    EXPECT_EQ(engine.audio.state(16), ChannelState::Free) << "the ending track fades in 500 ms";
    EXPECT_EQ(engine.audio.state(1), ChannelState::FadingOut);
    EXPECT_EQ(engine.audio.state(20), ChannelState::Playing) << "the gate sound plays on";
    engine.advanceMs(500);
    for (int music : {1, 4, 5, 6, 7, 8, 10}) EXPECT_EQ(engine.audio.state(music), ChannelState::Free) << music;

    sound().playMenuMusic();
    engine.advanceMs(10);
    EXPECT_EQ(engine.audio.state(1), ChannelState::Playing);
    // The fade took the sound down, so the new play has to bring the channel back to its own
    // volume.
    EXPECT_FLOAT_EQ(engine.audio.volume(1), 0.5f);
    EXPECT_EQ(requests("play").back().fadeMs, 3000);
}

TEST_F(SoundTest, ChoiceTwoMakesEveryRequestStopAllAudioAtOnce) {
    sound().playMenuMusic();
    engine.advanceMs(20);
    sound().saveSoundChoice(2);
    EXPECT_EQ(readFile("soundChoice.json"), "2");
    for (const PlayCase& c : kPlays) {
        SCOPED_TRACE(c.name);
        // Under choice 2 this call also stops everything, so the count is taken after it and only
        // the stop from c.op is measured.
        sound().playMenuMusic();
        std::size_t stops = requests("stopAll").size();
        call(c.op);
        EXPECT_EQ(requests("stopAll").size(), stops + 1) << "at once, with no timer";
    }
    // Long enough for any 10 ms timer to fire. The single play in the log is the one from before
    // the choice.
    engine.advanceMs(100);
    EXPECT_EQ(engine.audio.state(1), ChannelState::Free);
    EXPECT_EQ(requests("play").size(), 1u);
}

TEST_F(SoundTest, StopAllStopsMusicAndEffects) {
    sound().playMenuMusic();
    sound().Gate();
    engine.advanceMs(20);
    sound().stopAll();
    EXPECT_EQ(engine.audio.state(1), ChannelState::Free);
    EXPECT_EQ(engine.audio.state(20), ChannelState::Free);
}

TEST_F(SoundTest, StoredChoiceTwoSilencesTheNextLaunch) {
    writeFile("soundChoice.json", "2");
    sound().Dead();
    // The stop comes from Dead() itself: the stored 2 applies with no call to saveSoundChoice in
    // this run.
    EXPECT_EQ(requests("stopAll").size(), 1u);
    EXPECT_EQ(state().soundChoice, 2);
}

class StoredSoundChoice : public SoundTest, public testing::WithParamInterface<const char*> {};

TEST_P(StoredSoundChoice, AnythingButOneOrTwoCountsAsSoundOnWithOneLine) {
    writeFile("soundChoice.json", GetParam());
    captureStderr();
    sound();
    EXPECT_EQ(gametest::lineCount(testing::internal::GetCapturedStderr()), 1);
    // No value was in memory before the load, so wrong values and the undecodable brace both end
    // as not set.
    EXPECT_EQ(state().soundChoice, std::nullopt);
    sound().Gate();
    engine.advanceMs(10);
    EXPECT_EQ(engine.audio.state(20), ChannelState::Playing);
}

// A content for each kind of refusal: outside 1 to 2, a fraction, a string, a boolean and broken
// JSON.
INSTANTIATE_TEST_SUITE_P(Invalid, StoredSoundChoice, testing::Values("0", "3", "1.5", "\"off\"", "true", "{"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return gametest::testName(info.param, info.index);
                         });

TEST_F(SoundTest, AFailedChoiceSaveStillHoldsForTheRun) {
    // Starts the handler while the folder still works, so the one line counted below comes from
    // the failed save.
    sound();
    breakDocumentsDir();
    captureStderr();
    sound().saveSoundChoice(2);
    EXPECT_EQ(gametest::lineCount(testing::internal::GetCapturedStderr()), 1);
    sound().Gate();
    // The file could not be written, yet the 2 is held in memory and Gate() stops all audio.
    EXPECT_EQ(requests("stopAll").size(), 1u);
}

}  // namespace
