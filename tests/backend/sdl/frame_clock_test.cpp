#include "backend/sdl/frame_clock.h"

#include <gtest/gtest.h>

namespace vx::sdl {
namespace {

TEST(FrameClock, PaysOutWholeFramesAndKeepsTheRemainder) {
    FrameClock clock;
    EXPECT_EQ(clock.framesDue(1000), 0);  // starts the clock
    EXPECT_EQ(clock.framesDue(1010), 0);
    EXPECT_EQ(clock.framesDue(1020), 1);  // 20 ms: one frame, 3.3 ms left over
    int total = 1;
    for (double t = 1030; t <= 2000; t += 10) total += clock.framesDue(t);
    EXPECT_EQ(total, 60);  // one second, sixty frames
}

TEST(FrameClock, CatchesUpOnlyAFewFramesAfterAStall) {
    FrameClock clock;
    clock.framesDue(0);
    EXPECT_EQ(clock.framesDue(5000), FrameClock::kMaxCatchUp);
    EXPECT_EQ(clock.framesDue(5000 + FrameClock::kFrameMs), 1);
}

TEST(FrameClock, ATimeGoingBackwardsGivesNoFrames) {
    FrameClock clock;
    clock.framesDue(100);
    EXPECT_EQ(clock.framesDue(50), 0);
    EXPECT_EQ(clock.framesDue(50 + FrameClock::kFrameMs), 1);
}

}  // namespace
}  // namespace vx::sdl
