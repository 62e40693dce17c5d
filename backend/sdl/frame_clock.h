// Fixed-step timing: real time is gathered and paid out in whole 1/60 s
// frames. After a long stall only a few frames are caught up, so the game
// slows down for a moment instead of racing.
#pragma once

namespace vx::sdl {

class FrameClock {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;
    static constexpr int kMaxCatchUp = 5;

    // Frames due at `nowMs` (a monotonic clock); the first call starts the clock.
    int framesDue(double nowMs);

private:
    bool started_ = false;
    double lastMs_ = 0, pendingMs_ = 0;
};

}  // namespace vx::sdl
