/*
 * Checks that the game's sound files load under their file names, that their lengths reach the
 * engine's audio model, and that an mp3 streams in full and loops without a jump. Unreadable and
 * missing files are tried in a temporary folder, where each must yield an empty result and a log
 * line. The last test opens an audio device without needing sound hardware.
 */
#include "backend/sdl/audio_assets.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "backend/sdl/audio_device.h"
#include "engine/engine.h"
#include "tests/support/expected_log.h"

namespace vx::sdl {
namespace {

const std::string kAssets = VX_TEST_ASSETS_DIR;

TEST(AudioAssets, EveryEffectAndTrackOfTheGameLoads) {
    const AudioAssets assets = loadAudioAssets(kAssets);
    for (const char* effect : {"ButtonPress.wav", "dedSounds.wav", "gateSound.wav", "gateSounds.wav"})
        EXPECT_TRUE(assets.clips.count(effect)) << effect;
    for (const char* track : {"MenuSong.mp3", "second.mp3", "stage3.mp3", "Stage4.mp3", "stage5.mp3", "stage6.mp3",
                              "redLevel.mp3", "Ending.mp3"})
        EXPECT_TRUE(assets.tracks.count(track)) << track;
}

TEST(AudioAssets, TheModelLearnsHowLongEachSoundLasts) {
    Engine e;
    registerAudioDurations(kAssets, e.audio);
    const auto clip = loadWav(kAssets + "/gateSound.wav");
    ASSERT_TRUE(clip);
    e.audio.play(20, "gateSound.wav", 2);  // three times in a row
    // Stops 20 ms before the end of the third play, then steps 40 ms across it. A 500 ms clip
    // would be checked at 1480 and 1520 ms.
    e.advanceMs(clip->durationMs() * 3 - 20);
    EXPECT_EQ(e.audio.state(20), ChannelState::Playing);
    e.advanceMs(40);
    EXPECT_EQ(e.audio.state(20), ChannelState::Free);
}

TEST(AudioAssets, TracksStreamTheirWholeLengthAndJoinSeamlessly) {
    auto stream = Mp3Stream::open(kAssets + "/stage3.mp3");
    ASSERT_TRUE(stream);
    // A frame is two floats, left and right, and read() counts in frames, hence the n * 2 below.
    std::vector<float> all, chunk(4096 * 2);
    for (int n; (n = stream->read(chunk.data(), 4096)) > 0;)
        all.insert(all.end(), chunk.begin(), chunk.begin() + n * 2);
    const double frames = double(all.size() / 2);
    // At 44.1 frames per millisecond a 10 second track has 441000 frames; two frames are allowed
    // for rounding.
    EXPECT_NEAR(frames, stream->durationMs() * 44.1, 2);

    // The jump from the last sample back to the first is no bigger than the music's own steps.
    std::vector<float> steps;
    // Samples alternate between channels, so a stride of 2 compares the left channel with itself.
    for (std::size_t i = 2; i < all.size(); i += 2) steps.push_back(std::fabs(all[i] - all[i - 2]));
    std::sort(steps.begin(), steps.end());
    // The step that 99.9% of the sorted steps do not exceed. Taking the maximum instead would let
    // a single click in the music excuse a click at the loop.
    const float typicalLargeStep = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::fabs(all.front() - all[all.size() - 2]), typicalLargeStep);

    stream->rewind();
    std::vector<float> again(8);
    // The stream has been read to its end, so getting frames again shows that rewind() recovers
    // from that state.
    ASSERT_EQ(stream->read(again.data(), 4), 4);
    EXPECT_FLOAT_EQ(again[0], all[0]);
}

TEST(AudioAssets, UnreadableFilesAreLeftOutAndNothingCrashes) {
    const auto dir = std::filesystem::temp_directory_path() / "vx-audio-assets-test";
    std::filesystem::create_directories(dir);
    for (const char* name : {"broken.wav", "broken.mp3"}) {
        std::FILE* f = std::fopen((dir / name).string().c_str(), "wb");
        std::fputs("not a sound", f);
        std::fclose(f);
    }
    // The expected lines are announced before the calls that log them.
    for (const char* refusal : {"broken.wav not loaded", "broken.mp3 not opened", "missing.wav not loaded",
                                "missing.mp3 not opened", "no-such-folder not read"})
        testsupport::expectLogLine(refusal);
    const AudioAssets assets = loadAudioAssets(dir);
    EXPECT_TRUE(assets.clips.empty());
    EXPECT_TRUE(assets.tracks.empty());
    EXPECT_FALSE(loadWav((dir / "missing.wav").string()));
    EXPECT_FALSE(Mp3Stream::open((dir / "missing.mp3").string()));
    EXPECT_TRUE(loadAudioAssets(dir / "no-such-folder").clips.empty());
    std::filesystem::remove_all(dir);
}

TEST(AudioDevice, ADriverAskedForByNameIsOpened) {
    // The final 1 overwrites a driver already set in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NE(AudioDevice::open(), nullptr);
}

}  // namespace
}  // namespace vx::sdl
