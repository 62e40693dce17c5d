// Mixes the sounds playing on numbered channels into one stereo stream, each
// with its gain. Gain changes glide over one mix call, so the 60-per-second
// volume steps of a fade are heard as a smooth ramp. Not thread-safe: the
// device locks around it.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "backend/sdl/sound_source.h"

namespace vx::sdl {

class Mixer {
public:
    static constexpr int kForever = -1;

    // Replaces whatever the channel played. `loops`: 0 plays once, n plays n + 1 times.
    // A shared source (a streamed track) is rewound; the mixer does not own it.
    void start(int channel, SoundSource* source, int loops, float gain);
    void start(int channel, std::unique_ptr<SoundSource> source, int loops, float gain);
    void stop(int channel);
    void stopAll();
    void setGain(int channel, float gain);

    // Adds nothing for idle channels; writes `frames` stereo frames.
    void mix(float* out, int frames);

    bool playing(int channel) const { return voices_.count(channel) != 0; }
    // Drops every voice that plays `source` (before the source goes away).
    void forget(const SoundSource* source);

private:
    struct Voice {
        std::unique_ptr<SoundSource> owned;
        SoundSource* source = nullptr;
        int loopsLeft = 0;
        float gain = 0, target = 0;
    };
    bool fill(Voice& voice, float* out, int frames);

    std::map<int, Voice> voices_;
    std::vector<float> scratch_;
};

}  // namespace vx::sdl
