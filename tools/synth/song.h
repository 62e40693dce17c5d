// A looping chiptune composed from a style: chord progression, bass line,
// arpeggio or pad, a seeded melody and a drum pattern, rendered so that its
// end runs straight into its start.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/synth/sound_buffer.h"
#include "tools/synth/voices.h"

namespace vx::synth {

enum class Drums { Soft, Basic, Driving };

struct SongStyle {
    std::string name;
    double bpm;
    int bars;                 // 4/4 bars in one loop
    int root;                 // MIDI note of the key
    std::vector<int> scale;   // seven semitone offsets
    std::vector<int> chords;  // scale degree (0-based) of each bar's chord
    Wave lead, bass;
    bool arpeggio;  // else a held pad
    Drums drums;
    float swing;     // 0 straight .. 0.33 shuffled eighths
    float density;   // chance of a melody note on each eighth
    double vibrato;  // lead vibrato, semitones
    double echo;     // echo delay in beats, 0 for none
    std::uint32_t seed;
};

// One loop of the song; `repeats` > 1 renders that many loops back to back.
SoundBuffer renderSong(const SongStyle& style, int repeats = 1);

}  // namespace vx::synth
