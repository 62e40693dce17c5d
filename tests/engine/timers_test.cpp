/*
 * Checks when timers fire and how their handles behave, using a small clock that turns frame
 * numbers into milliseconds at 60 frames a second. Tests create timers, advance the clock and
 * compare the frames on which callbacks ran. Several callbacks create or cancel timers themselves,
 * which checks that the timer list may change while due timers are being run.
 */
#include "engine/timers.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/expected_log.h"

namespace vx {
namespace {

using Frames = std::vector<int>;

// Drives timers the way the engine's frame loop does.
struct Clock {
    Timers timers;
    int frame = 0;
    // The frame number goes up before the timers run, so callbacks see the frame they fire on.
    // Time is multiplied out from that number instead of being summed, which keeps rounding errors
    // from building up.
    void advance(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            timers.runDue(frame * 1000.0 / 60);
        }
    }
};

TEST(Timers, FireOnTheFirstFrameAtOrPastTheirDueTime) {
    struct Case {
        double delayMs;
        int frame;
    };
    // A frame lasts about 16.67 ms. A delay of 17 ms just misses frame 1 and waits for frame 2 at
    // 33.3 ms, while 100 ms falls exactly on frame 6.
    const Case cases[] = {{0, 1}, {1000.0 / 60, 1}, {17, 2}, {100, 6}, {300, 18}, {1000, 60}};
    for (const Case& c : cases) {
        Clock clock;
        int firedOn = 0;
        clock.timers.after(c.delayMs, [&] { firedOn = clock.frame; });
        clock.advance(70);
        EXPECT_EQ(firedOn, c.frame) << c.delayMs << " ms";
        EXPECT_EQ(clock.timers.pendingCount(), 0u);
    }
}

TEST(Timers, ForeverTimerFiresOnScheduleWithoutDrift) {
    Clock clock;
    Frames fired;
    clock.timers.after(
        1080, [&] { fired.push_back(clock.frame); }, Timers::kForever);
    // A period is 64.8 frames. Counting each one from the frame that fired would slip: the fifth
    // would come on frame 325 instead of 324.
    clock.advance(64800 + 10);  // 1000 periods of 1080 ms, and a little
    ASSERT_EQ(fired.size(), 1000u);
    for (int k = 1; k <= 1000; ++k) {
        const int firstFrameAtOrPast = (648 * k + 9) / 10;  // ceil(1080 k * 60 / 1000)
        ASSERT_EQ(fired[k - 1], firstFrameAtOrPast) << "period " << k;
    }
}

TEST(Timers, RepeatsTheGivenNumberOfTimes) {
    Clock clock;
    Frames fired;
    // The count is the total number of firings, not the repeats after the first.
    TimerId id = clock.timers.after(
        50, [&] { fired.push_back(clock.frame); }, 3);
    clock.advance(30);
    EXPECT_EQ(fired, (Frames{3, 6, 9}));
    EXPECT_FALSE(clock.timers.pending(id));
}

TEST(Timers, CancellingAStaleHandleLeavesTheTimerInItsSlotAlone) {
    Clock clock;
    int fired = 0;
    // The two timers add different amounts, so a total of 1 proves that only the second one fired.
    TimerId old = clock.timers.after(100, [&] { fired += 100; });
    clock.timers.cancel(old);
    TimerId reused = clock.timers.after(100, [&] { ++fired; });
    // The test means nothing unless the slot is really reused, hence the assertion.
    ASSERT_EQ(reused.index, old.index);
    clock.timers.cancel(old);
    clock.timers.cancel({});
    clock.advance(6);
    EXPECT_EQ(fired, 1);
    clock.timers.cancel(reused);  // already fired: nothing happens
    EXPECT_EQ(clock.timers.pendingCount(), 0u);
}

TEST(Timers, ATimerCancelledByAnEarlierCallbackInTheSameFrameDoesNotFire) {
    Clock clock;
    std::vector<char> fired;
    TimerId second;
    clock.timers.after(100, [&] {
        fired.push_back('a');
        clock.timers.cancel(second);
    });
    // All three timers come due on frame 6. The two with equal due times fire in the order they
    // were created, so the first can still cancel this one.
    second = clock.timers.after(100, [&] { fired.push_back('b'); });
    clock.timers.after(90, [&] { fired.push_back('c'); });  // due earlier, fires first
    clock.advance(10);
    EXPECT_EQ(fired, (std::vector<char>{'c', 'a'}));
}

TEST(Timers, ATimerCreatedInACallbackIsDueFromTheCurrentTime) {
    Clock clock;
    Frames fired;
    clock.timers.after(290, [&] {  // fires on frame 18, at 300 ms
        clock.timers.after(100, [&] { fired.push_back(clock.frame); });
        // Already due at 300 ms, yet it waits for frame 19: a timer created in a callback doesn't
        // join the run in progress. The 100 ms one is due at 400 ms, on frame 24.
        clock.timers.after(0, [&] { fired.push_back(clock.frame); });
    });
    clock.advance(30);
    EXPECT_EQ(fired, (Frames{19, 24}));
}

TEST(Timers, ARepeatingTimerCanCancelItselfAndCreateOthers) {
    Clock clock;
    int ticks = 0, later = 0;
    TimerId self;
    self = clock.timers.after(
        10,
        [&] {
            if (++ticks == 2) clock.timers.cancel(self);
            // On the second tick this runs after the timer has cancelled itself, so the callback
            // and its captures must stay alive until it returns. Two ticks of 20 timers give the
            // 40 below.
            for (int i = 0; i < 20; ++i) clock.timers.after(1, [&] { ++later; });  // moves the slots
        },
        Timers::kForever);
    clock.advance(10);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(later, 40);
    EXPECT_EQ(clock.timers.pendingCount(), 0u);
}

TEST(Timers, NowSetBeforeTheFrameRunsIsWhereNewTimersStart) {
    Timers timers;
    timers.setNow(500);
    int fired = 0;
    timers.after(100, [&] { ++fired; });
    // The timer is due at 500 + 100 = 600 ms, and the due time itself counts as reached.
    timers.runDue(599);
    EXPECT_EQ(fired, 0);
    timers.runDue(600);
    EXPECT_EQ(fired, 1);
}

TEST(Timers, NegativeIterationsFireOnce) {
    Clock clock;
    int fired = 0;
    // Registered before the code that logs the line gets to run.
    testsupport::expectLogLine("-3 iterations makes no sense; firing once");
    clock.timers.after(
        10, [&] { ++fired; }, -3);
    clock.advance(20);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace vx
