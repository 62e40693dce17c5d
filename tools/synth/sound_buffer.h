// A stereo sample buffer that can wrap around: sounds written past its end
// continue at its start, so a rendered loop joins seamlessly.
#pragma once
#include <cstddef>
#include <vector>

namespace vx::synth {

constexpr int kRate = 44100;

class SoundBuffer {
public:
    SoundBuffer(double seconds, bool wraps);

    std::size_t frames() const { return left_.size(); }
    double seconds() const { return double(frames()) / kRate; }
    // Adds one frame at `frame` (wrapped, or dropped past the end), panned -1 (left) .. 1 (right).
    void add(std::size_t frame, float value, float pan = 0);
    float left(std::size_t i) const { return left_[i]; }
    float right(std::size_t i) const { return right_[i]; }
    // Feedback echo, run round the loop twice so its tail wraps too.
    void echo(double delaySeconds, float feedback, float mix);
    // Scales so the loudest sample reaches `peak`.
    void normalise(float peak);

private:
    std::vector<float> left_, right_;
    bool wraps_;
};

}  // namespace vx::synth
