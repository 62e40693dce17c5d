/*
 * Holds the recipes of the game's sounds. Effects are built here by mixing a few tones and noise
 * into a short buffer, and renderEffect hands them out finished; songStyles gives only settings,
 * which renderSong turns into samples. Both lookups by name return nullopt for a name they don't
 * know.
 */
#include "tools/synth/catalogue.h"

namespace vx::synth {
namespace {

// Semitones above the key note, rising and below 12. The octave is not listed because scaleNote
// adds 12 for each one. These vectors are filled at start-up, so another file's global must not
// call songStyles() while it is being set up.
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kPhrygian{0, 1, 3, 5, 7, 8, 10};
const std::vector<int> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};
const std::vector<int> kLydian{0, 2, 4, 6, 7, 9, 11};

SoundBuffer buttonPress() {
    SoundBuffer out(0.12, false);
    playTone(out, Wave::Square, {0.001, 0.03, 0.3f, 0.02}, {0, 0.05, 880, 0.5f, 0, 1320});
    return out;
}

SoundBuffer diamond() {  // gateSounds.wav: a bright two-note chime
    SoundBuffer out(0.45, false);
    const Envelope bell{0.002, 0.15, 0.2f, 0.15};
    playTone(out, Wave::Pulse25, bell, {0, 0.07, midiToHz(88), 0.4f, -0.2f});
    playTone(out, Wave::Pulse25, bell, {0.07, 0.2, midiToHz(93), 0.4f, 0.2f});
    // Note 105 is 12 semitones above 93, so the sine doubles the second note an octave higher.
    playTone(out, Wave::Sine, bell, {0.07, 0.25, midiToHz(105), 0.2f, 0});
    return out;
}

SoundBuffer gate() {  // gateSound.wav: a quick rising arpeggio (played three times in a row)
    SoundBuffer out(0.26, false);
    const Envelope pluck{0.002, 0.04, 0.5f, 0.03};
    const int notes[] = {72, 76, 79, 84};
    // Notes start 0.05 s apart, so the last begins at 0.15 s; its 0.045 s and a release of 0.03 s
    // end by 0.225 s, inside the buffer's 0.26 s.
    for (int i = 0; i < 4; ++i) playTone(out, Wave::Triangle, pluck, {i * 0.05, 0.045, midiToHz(notes[i]), 0.5f, 0});
    return out;
}

SoundBuffer death() {  // dedSounds.wav: a falling buzz over a burst of noise
    SoundBuffer out(0.5, false);
    // The fixed seed gives the same burst at each rendering.
    Noise noise(7);
    playNoiseSweep(out, noise, 0, 0.45, 6000, 200, 0.9f);
    playTone(out, Wave::Square, {0.001, 0.2, 0.4f, 0.1}, {0, 0.35, 420, 0.3f, 0, 70});
    return out;
}

}  // namespace

// The values are positional and must follow the order of SongStyle's members. Chords are scale
// degrees counted from 0, so 0, 5, 3, 4 in kMajor stand on semitones 0, 9, 5 and 7; four chords
// over eight bars play twice.
std::vector<SongStyle> songStyles() {
    return {
        {"MenuSong",
         100,
         8,
         60,
         kMajor,
         {0, 5, 3, 4},
         Wave::Triangle,
         Wave::Triangle,
         false,
         Drums::Soft,
         0.2f,
         0.45f,
         0.15,
         0.75,
         11},
        {"stage3",
         132,
         8,
         62,
         kMajor,
         {0, 3, 4, 0, 5, 3, 4, 4},
         Wave::Square,
         Wave::Triangle,
         true,
         Drums::Basic,
         0,
         0.6f,
         0,
         0,
         23},
        {"second",
         140,
         8,
         64,
         kLydian,
         {0, 1, 0, 4},
         Wave::Pulse25,
         Wave::Square,
         true,
         Drums::Basic,
         0.1f,
         0.7f,
         0,
         0.5,
         37},
        {"Stage4",
         96,
         8,
         57,
         kDorian,
         {0, 3, 0, 6},
         Wave::Sine,
         Wave::Triangle,
         false,
         Drums::Soft,
         0,
         0.5f,
         0.3,
         1.5,
         41},
        {"stage5",
         150,
         8,
         52,
         kPhrygian,
         {0, 1, 0, 6, 5, 1, 0, 0},
         Wave::Saw,
         Wave::Square,
         true,
         Drums::Driving,
         0,
         0.65f,
         0,
         0,
         53},
        {"stage6",
         118,
         8,
         58,
         kMinor,
         {0, 5, 2, 6},
         Wave::Square,
         Wave::Saw,
         false,
         Drums::Basic,
         0.3f,
         0.55f,
         0.1,
         0.5,
         67},
        {"redLevel",
         160,
         8,
         55,
         kHarmonicMinor,
         {0, 5, 3, 4},
         Wave::Pulse25,
         Wave::Saw,
         true,
         Drums::Driving,
         0,
         0.75f,
         0,
         0.25,
         79},
        {"Ending",
         90,
         8,
         65,
         kMajor,
         {0, 4, 5, 3, 0, 4, 3, 4},
         Wave::Triangle,
         Wave::Sine,
         false,
         Drums::Soft,
         0,
         0.4f,
         0.2,
         1.0,
         97},
    };
}

// The list is built anew for each call and the match is copied out, so the result doesn't depend
// on it. Case counts: "Stage4" is found, "stage4" is not.
std::optional<SongStyle> songStyle(const std::string& name) {
    for (SongStyle& style : songStyles())
        if (style.name == name) return style;
    return std::nullopt;
}

// A new effect needs its name both here and in renderEffect's tests.
std::vector<std::string> effectNames() { return {"ButtonPress", "dedSounds", "gateSound", "gateSounds"}; }

std::optional<SoundBuffer> renderEffect(const std::string& name) {
    std::optional<SoundBuffer> sound;
    if (name == "ButtonPress") sound = buttonPress();
    if (name == "dedSounds") sound = death();
    if (name == "gateSound") sound = gate();
    if (name == "gateSounds") sound = diamond();
    if (sound) sound->normalise(0.8f);  // effects sound over the music
    return sound;
}

}  // namespace vx::synth
