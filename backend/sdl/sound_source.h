// Something that yields interleaved stereo float frames at the mixer's rate.
#pragma once

namespace vx::sdl {

class SoundSource {
public:
    static constexpr int kChannels = 2;
    static constexpr int kRate = 44100;

    virtual ~SoundSource() = default;
    // Fills up to `frames` frames; fewer means the sound has ended.
    virtual int read(float* out, int frames) = 0;
    virtual void rewind() = 0;
};

}  // namespace vx::sdl
