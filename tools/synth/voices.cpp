/*
 * Synthesizes pitched notes and percussion one sample at a time and mixes them into the caller's
 * buffer. Times in seconds become frame offsets, and the buffer decides whether frames past its
 * end wrap or are dropped. Tones multiply an oscillator by an envelope, while drums use decaying
 * exponentials. Voices that take a Noise advance its state, so the order of calls affects the
 * samples they produce.
 */
#include "tools/synth/voices.h"

#include <algorithm>
#include <cmath>

namespace vx::synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;

float waveAt(Wave wave, double phase) {  // phase in cycles, 0..1
    switch (wave) {
        case Wave::Square: return phase < 0.5 ? 0.8f : -0.8f;
        case Wave::Pulse25: return phase < 0.25 ? 0.8f : -0.8f;
        case Wave::Triangle: return float(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Wave::Saw: return float(2 * phase - 1) * 0.7f;
        case Wave::Sine: return float(std::sin(kTwoPi * phase));
    }
    return 0;
}

// The release scales whatever level the earlier stages give, so a note shorter than its attack
// fades without a jump. With the default envelope and a length of 0.5, t = 0.055 is halfway
// through the decay and gives 0.8; t = 0.54 is halfway through the release and gives 0.3. A zero
// attack or decay skips its branch and its division.
float envelopeAt(const Envelope& e, double t, double length) {
    if (t < 0) return 0;
    float level;
    if (t < e.attack)
        level = float(t / e.attack);
    else if (t < e.attack + e.decay)
        level = 1 - (1 - e.sustain) * float((t - e.attack) / e.decay);
    else
        level = e.sustain;
    if (t > length) level *= float(std::max(0.0, 1 - (t - length) / e.release));
    return level;
}

// Negative times are clamped first because converting a negative double to an unsigned size is
// undefined.
std::size_t frameOf(double seconds) { return std::size_t(std::max(0.0, seconds) * kRate); }

}  // namespace

double midiToHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12); }

// These xorshift steps never turn a nonzero state into zero, where the generator would stick; the
// constructor replaces a zero seed. The remainder 0..20000 maps to -1..1.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_ % 20001) / 10000.0f - 1.0f;
}

void playTone(SoundBuffer& out, Wave wave, const Envelope& env, const Note& note) {
    const std::size_t first = frameOf(note.start);
    const std::size_t count = frameOf(note.length + env.release);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        double f = note.frequency;
        if (note.slideTo > 0) f += (note.slideTo - note.frequency) * std::min(1.0, t / note.length);
        if (note.vibrato > 0) f *= std::pow(2.0, note.vibrato * std::sin(kTwoPi * 5.5 * t) / 12);
        // Accumulating phase keeps the wave continuous while slide and vibrato change the
        // frequency; computing it as f * t would make the pitch jump. Dropping whole cycles keeps
        // it in the range waveAt expects.
        phase += f / kRate;
        phase -= std::floor(phase);
        out.add(first + i, waveAt(wave, phase) * envelopeAt(env, t, note.length) * note.volume, note.pan);
    }
}

void playKick(SoundBuffer& out, double start, float volume) {
    const std::size_t first = frameOf(start);
    double phase = 0;
    for (std::size_t i = 0; i < frameOf(0.22); ++i) {
        const double t = double(i) / kRate;
        // The pitch drops from 140 Hz towards 50 Hz, which gives the drum its thump.
        phase += (50 + 90 * std::exp(-t * 30)) / kRate;
        out.add(first + i, float(std::sin(kTwoPi * phase) * std::exp(-t * 14)) * volume);
    }
}

void playSnare(SoundBuffer& out, Noise& noise, double start, float volume) {
    const std::size_t first = frameOf(start);
    for (std::size_t i = 0; i < frameOf(0.16); ++i) {
        const double t = double(i) / kRate;
        const float tone = float(std::sin(kTwoPi * 185 * t) * std::exp(-t * 30));
        out.add(first + i, (noise.next() * 0.7f * float(std::exp(-t * 22)) + tone * 0.5f) * volume);
    }
}

void playHat(SoundBuffer& out, Noise& noise, double start, float volume, float pan) {
    const std::size_t first = frameOf(start);
    float previous = 0;
    for (std::size_t i = 0; i < frameOf(0.05); ++i) {
        const double t = double(i) / kRate;
        const float n = noise.next();
        // Neighbouring samples can differ by up to 2, so the half brings the result back within
        // -1..1.
        out.add(first + i, (n - previous) * 0.5f * float(std::exp(-t * 80)) * volume, pan);  // crude high-pass
        previous = n;
    }
}

void playNoiseSweep(SoundBuffer& out, Noise& noise, double start, double length, double fromHz, double toHz,
                    float volume) {
    const std::size_t first = frameOf(start);
    const std::size_t count = frameOf(length);
    float low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double k = double(i) / double(count);
        const double cutoff = fromHz + (toHz - fromHz) * k;
        // A higher cutoff gives a larger step towards each new noise sample, so more of the high
        // frequencies pass.
        const float a = float(1 - std::exp(-kTwoPi * cutoff / kRate));  // one-pole low-pass
        low += a * (noise.next() - low);
        out.add(first + i, low * float(1 - k) * volume);
    }
}

}  // namespace vx::synth
