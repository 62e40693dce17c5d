// Fixed-step timing against absolute deadlines: frame k is due at the start
// plus k/60 s, so sleeping to the next deadline gives exactly 60 frames a
// second whatever the swap does. A short hiccup is caught up in a few frames;
// after a longer stall the lost time is skipped, so the game never races
// through a backlog and its clock stays within a frame of wall time.
#pragma once

namespace vx::sdl {

class FrameClock {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;
    static constexpr int kMaxCatchUp = 5;

    // Frames due at `nowMs` (a monotonic clock); the first call starts the clock.
    int framesDue(double nowMs);
    // When the next frame falls due, on the same clock.
    double nextDueMs() const { return originMs_ + double(paid_ + 1) * kFrameMs; }

private:
    bool started_ = false;
    double originMs_ = 0;
    long long paid_ = 0;  // frames paid out since the origin
};

}  // namespace vx::sdl
