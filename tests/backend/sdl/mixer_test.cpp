/*
 * Checks the mixer with sources of constant level, so that each output sample can be worked out by
 * hand. A test starts one or more tones on numbered channels, mixes a block of stereo frames and
 * looks at the samples and at which channels still play. Looping, gain, stopping, sharing a source
 * and clamping are covered.
 */
#include "backend/sdl/mixer.h"

#include <vector>

#include <gtest/gtest.h>

namespace vx::sdl {
namespace {

// A constant level for a fixed number of frames.
class Tone : public SoundSource {
public:
    Tone(int frames, float level) : frames_(frames), level_(level) {}
    int read(float* out, int frames) override {
        // Near the end fewer frames come back than were asked for, and then 0 until a rewind: at
        // position 95 of 100 a request for 10 yields 5.
        const int n = std::min(frames, frames_ - position_);
        for (int i = 0; i < n * kChannels; ++i) out[i] = level_;
        position_ += n;
        return n;
    }
    void rewind() override {
        position_ = 0;
        ++rewinds;
    }
    int rewinds = 0;

private:
    int frames_, position_ = 0;
    float level_;
};

std::vector<float> mix(Mixer& m, int frames) {
    std::vector<float> out(std::size_t(frames) * 2);
    m.mix(out.data(), frames);
    return out;
}

TEST(Mixer, LoopsPlayTheSoundLoopsPlusOneTimes) {
    struct Case {
        int loops, framesHeard;
    };
    for (const Case c : {Case{0, 10}, Case{1, 20}, Case{2, 30}, Case{Mixer::kForever, 100}}) {
        Mixer m;
        Tone tone(10, 0.5f);
        m.start(1, &tone, c.loops, 1);
        const auto out = mix(m, 100);
        int heard = 0;
        // Counts frames by their left sample. Two loops of a 10-frame tone sound for 30 frames,
        // and the other 70 are silent.
        for (int f = 0; f < 100; ++f) heard += out[std::size_t(f) * 2] > 0.49f;
        EXPECT_EQ(heard, c.framesHeard) << c.loops;
        EXPECT_EQ(m.playing(1), c.loops == Mixer::kForever);
    }
}

TEST(Mixer, ChannelsAddUpEachAtItsGain) {
    Mixer m;
    Tone a(100, 0.4f), b(100, 0.2f);
    m.start(1, &a, 0, 0.5f);
    m.start(2, &b, 0, 1.0f);
    const auto out = mix(m, 10);
    // Index 4 is the left sample of the third frame.
    EXPECT_NEAR(out[4], 0.4f * 0.5f + 0.2f, 1e-6);
}

TEST(Mixer, GainGlidesOverOneMixAndThenHolds) {
    Mixer m;
    Tone tone(1000, 1.0f);
    m.start(1, &tone, 0, 0);
    m.setGain(1, 1);
    const auto first = mix(m, 100);
    // The glide takes 100 equal steps, and the first is already applied to frame 0: frame 50 has
    // 51 hundredths.
    EXPECT_NEAR(first[0], 0.01f, 1e-5);
    EXPECT_NEAR(first[50 * 2], 0.51f, 1e-5);
    EXPECT_NEAR(first[99 * 2], 1.0f, 1e-5);
    EXPECT_NEAR(mix(m, 10)[0], 1.0f, 1e-6);
}

TEST(Mixer, StopSilencesAndASharedSourceIsRewoundOnStart) {
    Mixer m;
    Tone tone(1000, 1.0f);
    m.start(3, &tone, 0, 1);
    mix(m, 10);
    m.stop(3);
    EXPECT_FALSE(m.playing(3));
    EXPECT_FLOAT_EQ(mix(m, 10)[0], 0);
    m.start(4, &tone, 0, 1);
    // One rewind for each start. Without the second, channel 4 would begin at frame 10, where
    // channel 3 left off.
    EXPECT_EQ(tone.rewinds, 2);
    m.forget(&tone);
    EXPECT_FALSE(m.playing(4));
}

TEST(Mixer, AnEmptySoundPlayedForeverEndsInsteadOfSpinning) {
    Mixer m;
    Tone empty(0, 1.0f);
    m.start(1, &empty, Mixer::kForever, 1);
    // The tone gives 0 frames even after a rewind, so a mixer that kept looping to fill the block
    // would not return.
    EXPECT_FLOAT_EQ(mix(m, 10)[0], 0);
    EXPECT_FALSE(m.playing(1));
}

TEST(Mixer, OutputIsClamped) {
    Mixer m;
    Tone a(10, 0.9f), b(10, 0.9f);
    m.start(1, &a, 0, 1);
    m.start(2, &b, 0, 1);
    EXPECT_FLOAT_EQ(mix(m, 5)[0], 1.0f);
}

}  // namespace
}  // namespace vx::sdl
