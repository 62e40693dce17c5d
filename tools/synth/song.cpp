/*
 * Renders a track by mixing drums, harmony and melody into one buffer. Clock turns bars and steps
 * into seconds and scaleNote turns scale degrees into MIDI notes, so the parts share time and key.
 * The melody is composed once from the style's seed and played again in each loop, while the drums
 * draw on one Noise throughout. Echo and levelling come last, over the whole mix.
 */
#include "tools/synth/song.h"

#include <algorithm>
#include <random>

namespace vx::synth {
namespace {

struct Clock {
    double beat;  // seconds
    double swing;
    // Swing delays the odd eighths by a share of half a beat. With a beat of 0.5 s and a swing of
    // 0.2, step 3 of bar 1 falls at 5.5 * 0.5 + 0.05 = 2.8 s.
    double eighth(int bar, int step) const {  // step 0..7 within the bar
        const double offset = step % 2 ? swing * beat / 2 : 0;
        return (bar * 4 + step * 0.5) * beat + offset;
    }
};

int scaleNote(const SongStyle& s, int degree) {  // degree may run past one octave either way
    const int n = int(s.scale.size());
    // Integer division rounds towards zero, so negative degrees are rounded down by hand. With
    // seven notes, degree -3 gives octave -1 and index 4, and -7 gives octave -1 and index 0.
    const int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    return s.root + 12 * octave + s.scale[std::size_t(degree - octave * n)];
}

void renderDrums(SoundBuffer& out, Noise& noise, const SongStyle& s, const Clock& c, int bar) {
    for (int step = 0; step < 8; ++step) {
        const double t = c.eighth(bar, step);
        const bool beat = step % 2 == 0;
        switch (s.drums) {
            case Drums::Soft:
                if (step == 0) playKick(out, t, 0.35f);
                playHat(out, noise, t, beat ? 0.12f : 0.07f, 0.3f);
                break;
            case Drums::Basic:
                if (step == 0 || step == 4) playKick(out, t, 0.55f);
                if (step == 2 || step == 6) playSnare(out, noise, t, 0.3f);
                playHat(out, noise, t, beat ? 0.16f : 0.1f, 0.3f);
                break;
            case Drums::Driving:
                if (beat) playKick(out, t, 0.6f);
                if (step == 2 || step == 6) playSnare(out, noise, t, 0.35f);
                playHat(out, noise, t, 0.14f, 0.3f);
                // This second hat, a quarter of a beat later and on the other side, fills in the
                // sixteenths.
                playHat(out, noise, t + c.beat / 4, 0.08f, -0.3f);
                break;
        }
    }
}

void renderHarmony(SoundBuffer& out, const SongStyle& s, const Clock& c, int bar, int chord) {
    const int rootDegree = chord - 14;  // two octaves down for the bass
    const Envelope bassEnv{0.004, 0.08, 0.7f, 0.03};
    const int steps = s.drums == Drums::Driving ? 8 : 4;
    for (int i = 0; i < steps; ++i) {
        // Four steps land on 0, 2, 4 and 6, eight on every eighth. Driving drums also alternate
        // the root with the fifth, four degrees up.
        const int step = i * 8 / steps;
        const int degree = s.drums == Drums::Driving && i % 2 ? rootDegree + 4 : rootDegree;
        playTone(out, s.bass, bassEnv,
                 {c.eighth(bar, step), c.beat * 4 / steps * 0.8, midiToHz(scaleNote(s, degree)), 0.28f, 0});
    }
    if (s.arpeggio) {
        const Envelope arpEnv{0.002, 0.05, 0.3f, 0.04};
        for (int i = 0; i < 16; ++i) {
            // Each group of four plays degrees 0, 2, 4 and 7 above the chord: the triad, then the
            // octave in a seven-note scale. The times bypass Clock::eighth, so swing doesn't move
            // them.
            const int degree = chord + (i % 4 == 3 ? 7 : (i % 4) * 2);
            playTone(out, Wave::Pulse25, arpEnv,
                     {(bar * 4 + i * 0.25) * c.beat, c.beat / 4, midiToHz(scaleNote(s, degree)), 0.07f, 0.4f});
        }
    } else {
        const Envelope padEnv{0.25, 0.3, 0.7f, 0.3};
        for (int tone = 0; tone < 3; ++tone)
            playTone(out, Wave::Triangle, padEnv,
                     {bar * 4 * c.beat, c.beat * 3.6, midiToHz(scaleNote(s, chord + tone * 2)), 0.06f,
                      float(tone - 1) * 0.5f});
    }
}

// A melody over the first half of the loop, repeated, with the last bar steered home to the key note.
std::vector<int> composeMelody(const SongStyle& s, std::mt19937& rng) {
    const int half = std::max(1, s.bars / 2);
    std::vector<int> degrees(std::size_t(half) * 8, -100);  // -100: rest
    std::uniform_real_distribution<float> chance(0, 1);
    std::uniform_int_distribution<int> walk(-2, 2);
    std::uniform_int_distribution<int> chordTone(0, 2);
    int current = 7;
    for (int bar = 0; bar < half; ++bar) {
        const int chord = s.chords[std::size_t(bar) % s.chords.size()] + 7;
        for (int step = 0; step < 8; ++step) {
            const bool downbeat = step == 0 || step == 4;
            // Downbeats always sound and draw no chance, as the test stops early. Any change in
            // the number or order of draws gives every seed another tune.
            if (!downbeat && chance(rng) > s.density) continue;
            // A downbeat jumps to the chord's root, third or fifth: chord 4 becomes 11, then 11,
            // 13 or 15. Other notes move at most two degrees before the clamp to 3..16.
            current = downbeat ? chord + 2 * chordTone(rng) : std::clamp(current + walk(rng), 3, 16);
            degrees[std::size_t(bar) * 8 + std::size_t(step)] = current;
        }
    }
    std::vector<int> whole;
    // An odd count overshoots and is cut: 5 bars make halves of 2, three passes give 6, and resize
    // leaves 5.
    for (int pass = 0; pass * half < s.bars; ++pass) whole.insert(whole.end(), degrees.begin(), degrees.end());
    whole.resize(std::size_t(s.bars) * 8);
    // Needs at least one bar, or the subtraction wraps around. The tune then steps down 9, 8, 7 to
    // the key note.
    const std::size_t last = whole.size() - 8;
    for (std::size_t i = last; i < whole.size(); ++i) whole[i] = -100;
    whole[last] = 9;
    whole[last + 2] = 8;
    whole[last + 4] = 7;
    return whole;
}

void renderMelody(SoundBuffer& out, const SongStyle& s, const Clock& c, const std::vector<int>& melody, int loop) {
    const Envelope leadEnv{0.01, 0.12, 0.55f, 0.06};
    for (std::size_t i = 0; i < melody.size(); ++i) {
        if (melody[i] == -100) continue;
        // A note sounds on through the rests after it, up to four eighths in all: two rests make
        // length 3, or 1.5 beats, shortened to 1.275.
        std::size_t length = 1;
        while (i + length < melody.size() && melody[i + length] == -100 && length < 4) ++length;
        const int bar = loop * s.bars + int(i / 8);
        Note note{c.eighth(bar, int(i % 8)), c.beat / 2 * double(length) * 0.85, midiToHz(scaleNote(s, melody[i])),
                  0.16f, -0.15f};
        note.vibrato = s.vibrato;
        playTone(out, s.lead, leadEnv, note);
    }
}

}  // namespace

SoundBuffer renderSong(const SongStyle& s, int repeats) {
    const Clock clock{60.0 / s.bpm, s.swing};
    // Zero or a negative count still renders one loop.
    repeats = std::max(repeats, 1);
    SoundBuffer out(clock.beat * 4 * s.bars * repeats, true);
    Noise noise(s.seed);
    std::mt19937 rng(s.seed);
    const std::vector<int> melody = composeMelody(s, rng);
    for (int loop = 0; loop < repeats; ++loop) {
        for (int bar = 0; bar < s.bars; ++bar) {
            // Time runs on across loops, but the chord is picked by the bar within the loop, so
            // each loop starts the progression afresh.
            const int absolute = loop * s.bars + bar;
            renderDrums(out, noise, s, clock, absolute);
            renderHarmony(out, s, clock, absolute, s.chords[std::size_t(bar) % s.chords.size()]);
        }
        renderMelody(out, s, clock, melody, loop);
    }
    // The echo is given in beats: 0.75 at 100 bpm is 0.45 s. It adds to the level, so normalise
    // has to follow it.
    if (s.echo > 0) out.echo(s.echo * clock.beat, 0.35f, 0.5f);
    out.normalise(0.85f);
    return out;
}

}  // namespace vx::synth
