/*
 * Mixes mono samples into two channels, then processes the whole mix in place. Added sounds
 * accumulate, so they may overlap and come in any order. The echo repeats only what is already in
 * the buffer, and later additions can exceed a normalised peak, so scaling belongs last.
 */
#include "tools/synth/sound_buffer.h"

#include <algorithm>
#include <cmath>

namespace vx::synth {

SoundBuffer::SoundBuffer(double seconds, bool wraps)
    : left_(std::size_t(seconds * kRate)), right_(left_.size()), wraps_(wraps) {}

void SoundBuffer::add(std::size_t frame, float value, float pan) {
    if (frame >= frames()) {
        if (!wraps_ || frames() == 0) return;
        frame %= frames();
    }
    left_[frame] += value * (1 - pan) * 0.5f;
    right_[frame] += value * (1 + pan) * 0.5f;
}

void SoundBuffer::echo(double delaySeconds, float feedback, float mix) {
    const std::size_t delay = std::size_t(delaySeconds * kRate);
    if (delay == 0 || delay >= frames()) return;
    std::vector<float> wetL(frames()), wetR(frames());
    // When wrapping, the first pass lets early frames read tail frames whose wet signal is still
    // zero; the second picks it up. With 10 frames and a delay of 3, frame 1 reads frame 8.
    const int passes = wraps_ ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < frames(); ++i) {
            const bool hasSource = i >= delay || wraps_;
            if (!hasSource) continue;
            const std::size_t j = (i + frames() - delay) % frames();
            // Ping-pong: each repeat crosses to the other side.
            wetL[i] = (right_[j] + wetR[j]) * feedback;
            wetR[i] = (left_[j] + wetL[j]) * feedback;
        }
    for (std::size_t i = 0; i < frames(); ++i) {
        left_[i] += wetL[i] * mix;
        right_[i] += wetR[i] * mix;
    }
}

void SoundBuffer::normalise(float peak) {
    float loudest = 0;
    for (std::size_t i = 0; i < frames(); ++i) loudest = std::max({loudest, std::fabs(left_[i]), std::fabs(right_[i])});
    // Silence is left alone, since scaling by peak / 0 would turn it into NaN.
    if (loudest <= 0) return;
    const float k = peak / loudest;
    for (std::size_t i = 0; i < frames(); ++i) {
        left_[i] *= k;
        right_[i] *= k;
    }
}

}  // namespace vx::synth
