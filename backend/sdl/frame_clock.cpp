#include "backend/sdl/frame_clock.h"

#include <algorithm>

namespace vx::sdl {

int FrameClock::framesDue(double nowMs) {
    if (!started_) {
        started_ = true;
        lastMs_ = nowMs;
        return 0;
    }
    pendingMs_ += std::max(0.0, nowMs - lastMs_);
    lastMs_ = nowMs;
    int frames = int((pendingMs_ + 1e-6) / kFrameMs);  // a hair of slack against rounding
    pendingMs_ -= frames * kFrameMs;
    if (frames > kMaxCatchUp) frames = kMaxCatchUp;
    return frames;
}

}  // namespace vx::sdl
