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

TEST(FrameClock, WakingAtEachDeadlineGivesOneFrameEachWithNoDrift) {
    FrameClock clock;
    clock.framesDue(0);
    int wakes = 0, frames = 0;
    for (int i = 0; i < 600; ++i) {
        // Sleeps overshoot a little, never by a whole frame.
        const int due = clock.framesDue(clock.nextDueMs() + (i % 7) * 0.3);
        EXPECT_EQ(due, 1) << "wake " << i;
        frames += due;
        ++wakes;
    }
    EXPECT_EQ(frames, wakes);
    EXPECT_NEAR(clock.nextDueMs(), 601 * FrameClock::kFrameMs, 1e-6);  // ten seconds later, still on the grid
}

TEST(FrameClock, ASpinningLoopGetsSixtyFramesASecond) {
    // A swap that returns at once: the loop asks every 0.1 ms, and only due frames are paid out.
    FrameClock clock;
    clock.framesDue(0);
    int frames = 0, busyWakes = 0;
    for (int tenths = 1; tenths <= 10000; ++tenths) {
        const int due = clock.framesDue(tenths * 0.1);
        frames += due;
        busyWakes += due > 0;
    }
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(busyWakes, 60);  // one frame per present, never two
}

TEST(FrameClock, AfterAStallTheNextDeadlineIsOneFrameFromNow) {
    FrameClock clock;
    clock.framesDue(0);
    EXPECT_EQ(clock.framesDue(60000), FrameClock::kMaxCatchUp);  // a minute away: not 3600 frames
    EXPECT_NEAR(clock.nextDueMs(), 60000 + FrameClock::kFrameMs, 1e-6);
}

TEST(FrameClock, ATimeGoingBackwardsGivesNoFrames) {
    FrameClock clock;
    clock.framesDue(100);
    EXPECT_EQ(clock.framesDue(50), 0);
    EXPECT_EQ(clock.framesDue(50 + FrameClock::kFrameMs), 1);
}

}  // namespace
}  // namespace vx::sdl
