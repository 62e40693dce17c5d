/*
 * Keeps one voice per channel and sums them into a stereo float buffer. start() sets a voice up,
 * setGain() only moves its target, and mix() pulls samples through fill(), ramps the gain and
 * erases voices that have ended.
 */
#include "backend/sdl/mixer.h"

#include <algorithm>

namespace vx::sdl {

void Mixer::start(int channel, SoundSource* source, int loops, float gain) {
    // A null source leaves the channel as it was, with its old sound still playing.
    if (!source) return;
    source->rewind();
    Voice& voice = voices_[channel];
    voice = Voice{};
    voice.source = source;
    voice.loopsLeft = loops;
    voice.gain = voice.target = gain;
}

void Mixer::start(int channel, std::unique_ptr<SoundSource> source, int loops, float gain) {
    SoundSource* raw = source.get();
    start(channel, raw, loops, gain);
    // Ownership moves in last, because the other start() resets the voice and would destroy a
    // source stored earlier.
    if (raw) voices_[channel].owned = std::move(source);
}

void Mixer::stop(int channel) { voices_.erase(channel); }
void Mixer::stopAll() { voices_.clear(); }

void Mixer::setGain(int channel, float gain) {
    if (auto it = voices_.find(channel); it != voices_.end()) it->second.target = gain;
}

void Mixer::forget(const SoundSource* source) {
    std::erase_if(voices_, [&](const auto& item) { return item.second.source == source; });
}

// Reads `frames` frames, going round again while loops are left; false once the sound is over.
bool Mixer::fill(Voice& voice, float* out, int frames) {
    int got = 0;
    bool rewoundWithoutData = false;
    while (got < frames) {
        const int n = voice.source->read(out + std::size_t(got) * SoundSource::kChannels, frames - got);
        got += n;
        // A sound that ends exactly with the buffer is found out on the next call, when its first
        // read returns 0.
        if (got == frames) break;
        // A negative loop count never reaches 0 and so goes round for ever. Two empty reads with a
        // rewind between them end the voice, or a source without data would spin here.
        if (voice.loopsLeft == 0 || (n == 0 && rewoundWithoutData)) {
            std::fill(out + std::size_t(got) * SoundSource::kChannels,
                      out + std::size_t(frames) * SoundSource::kChannels, 0.0f);
            return false;
        }
        if (voice.loopsLeft > 0) --voice.loopsLeft;
        voice.source->rewind();
        rewoundWithoutData = n == 0;
    }
    return true;
}

void Mixer::mix(float* out, int frames) {
    const std::size_t samples = std::size_t(frames) * SoundSource::kChannels;
    std::fill(out, out + samples, 0.0f);
    scratch_.resize(samples);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        const bool more = fill(voice, scratch_.data(), frames);
        const float step = (voice.target - voice.gain) / float(frames);
        for (int f = 0; f < frames; ++f) {
            // Counting from f + 1 lands the last frame on the target: from 0 to 1 over 4 frames
            // the gains are 0.25, 0.5, 0.75 and 1.
            const float g = voice.gain + step * float(f + 1);
            out[2 * f] += scratch_[2 * std::size_t(f)] * g;
            out[2 * f + 1] += scratch_[2 * std::size_t(f) + 1] * g;
        }
        voice.gain = voice.target;
        it = more ? std::next(it) : voices_.erase(it);
    }
    // Clamped only after all voices are added, since their sum can pass full scale.
    for (std::size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace vx::sdl
