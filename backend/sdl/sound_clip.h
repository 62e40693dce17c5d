// A sound effect decoded whole into memory, and a player over it (effects may
// play on several channels at once, so the samples are shared).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/sound_source.h"

namespace vx::sdl {

struct SoundClip {
    std::vector<float> samples;  // interleaved stereo at SoundSource::kRate
    int frames() const { return int(samples.size() / SoundSource::kChannels); }
    double durationMs() const { return frames() * 1000.0 / SoundSource::kRate; }
};

// nullptr (and one stderr line) if the WAV file cannot be read.
std::shared_ptr<const SoundClip> loadWav(const std::string& path);

class ClipPlayer : public SoundSource {
public:
    explicit ClipPlayer(std::shared_ptr<const SoundClip> clip) : clip_(std::move(clip)) {}
    int read(float* out, int frames) override;
    void rewind() override { position_ = 0; }

private:
    std::shared_ptr<const SoundClip> clip_;
    int position_ = 0;
};

}  // namespace vx::sdl
