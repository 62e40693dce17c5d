#include "backend/sdl/frame_clock.h"

#include <cmath>

namespace vx::sdl {

int FrameClock::framesDue(double nowMs) {
    if (!started_) {
        started_ = true;
        originMs_ = nowMs;
        paid_ = 0;
        return 0;
    }
    if (nowMs < originMs_ + double(paid_ - 1) * kFrameMs) {
        // The clock went back: take up the deadlines from here.
        originMs_ = nowMs;
        paid_ = 0;
        return 0;
    }
    const long long due = (long long)std::floor((nowMs - originMs_) / kFrameMs + 1e-6);  // slack against rounding
    if (due <= paid_) return 0;
    long long frames = due - paid_;
    if (frames > kMaxCatchUp) {
        // A stall: pay out a few frames and start the deadlines again from now.
        frames = kMaxCatchUp;
        originMs_ = nowMs;
        paid_ = 0;
        return int(frames);
    }
    paid_ = due;
    return int(frames);
}

}  // namespace vx::sdl
