// The synthesizer's instruments: chip-style oscillators with an envelope, and
// three drums. Each writes one note into a SoundBuffer.
#pragma once
#include <cstdint>

#include "tools/synth/sound_buffer.h"

namespace vx::synth {

enum class Wave { Square, Pulse25, Triangle, Saw, Sine };

struct Envelope {
    double attack = 0.005, decay = 0.1;
    float sustain = 0.6f;
    double release = 0.08;
};

struct Note {
    double start, length;  // seconds
    double frequency;      // Hz; slides linearly to `slideTo` when it is set
    float volume = 0.3f;
    float pan = 0;
    double slideTo = 0;
    double vibrato = 0;  // depth in semitones
};

double midiToHz(double midiNote);

// A deterministic noise source (every run of the tool makes the same files).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float next();  // -1 .. 1

private:
    std::uint32_t state_;
};

void playTone(SoundBuffer& out, Wave wave, const Envelope& env, const Note& note);
void playKick(SoundBuffer& out, double start, float volume);
void playSnare(SoundBuffer& out, Noise& noise, double start, float volume);
void playHat(SoundBuffer& out, Noise& noise, double start, float volume, float pan);
// A noise burst whose brightness falls from `fromHz` to `toHz` (explosions, whooshes).
void playNoiseSweep(SoundBuffer& out, Noise& noise, double start, double length, double fromHz, double toHz,
                    float volume);

}  // namespace vx::synth
