/*
 * Checks how tweens move the properties of display objects over time, and who wins when several
 * want the same property. A stage steps a display and its tweens at 60 frames a second, and tests
 * compare the values shown at chosen frames. A tween reads its starting values when it starts, not
 * when it is requested, and a newer tween takes only the properties it names. Other tests cover
 * completions, cancelling and objects removed in the middle of a tween.
 */
#include "engine/tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/expected_log.h"

namespace vx {
namespace {

// A display and its tweens, stepped the way the engine's frame loop does.
struct Stage {
    Display display;
    // Built on the display above it, so the order of these members matters: the display must be
    // constructed first and destroyed last.
    Tweens tweens{display};
    int frame = 0;

    // Both calls get the same time, so a tween requested between two advances starts at the time
    // of the last frame run.
    void advance(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            tweens.setNow(frame * 1000.0 / 60);
            tweens.update(frame * 1000.0 / 60);
        }
    }
    DisplayObject& rect(float x = 0, float y = 0) { return *display.get(newRect(x, y)); }
    ObjectId newRect(float x = 0, float y = 0) { return display.newRect({}, x, y, 10, 10); }
};

TEST(Tweens, EaseShapesTheWayToTheTarget) {
    struct Case {
        Ease ease;
        int frame;
        float x;
    };
    // 0 -> 100 over 600 ms (36 frames).
    const Case cases[] = {
        {Ease::Linear, 9, 25},       {Ease::Linear, 18, 50},     {Ease::Linear, 36, 100},
        {Ease::InCubic, 9, 1.5625f}, {Ease::InCubic, 18, 12.5f}, {Ease::InCubic, 36, 100},
    };
    for (const Case& c : cases) {
        Stage s;
        ObjectId r = s.newRect();
        s.tweens.to(r, {.x = 100}, 600, c.ease);
        s.advance(c.frame);
        EXPECT_NEAR(s.display.get(r)->x, c.x, 1e-3) << "frame " << c.frame;
    }
}

TEST(Tweens, EveryPropertyMovesFromItsShownValue) {
    struct Case {
        std::string name;
        TweenTarget target;
        float DisplayObject::*member;
        float start, halfway;
    };
    const Case cases[] = {
        {"x", {.x = 30}, &DisplayObject::x, 10, 20},
        {"y", {.y = -30}, &DisplayObject::y, 10, -10},
        {"xScale", {.xScale = 3}, &DisplayObject::xScale, 1, 2},
        {"yScale", {.yScale = 0}, &DisplayObject::yScale, 1, 0.5f},
        {"alpha", {.alpha = 0}, &DisplayObject::alpha, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        Stage s;
        ObjectId r = s.newRect();
        s.display.get(r)->*c.member = c.start;
        // No ease is given and the default is linear, so frame 3 of 6 shows the midpoint: x goes
        // from 10 to 30 and stands at 20.
        s.tweens.to(r, c.target, 100);
        s.advance(3);
        EXPECT_FLOAT_EQ(s.display.get(r)->*c.member, c.halfway) << c.name;
        EXPECT_EQ(s.display.get(r)->fill, Color{}) << c.name;  // untouched
    }
}

TEST(Tweens, FillColourInterpolatesEveryChannel) {
    Stage s;
    ObjectId r = s.newRect();
    s.display.get(r)->fill = {1, 0, 0.2f, 1};
    s.tweens.to(r, {.fill = Color{0, 1, 0.6f, 0}}, 100);
    s.advance(3);
    const Color c = s.display.get(r)->fill;
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.4f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    s.advance(3);
    // Compared exactly, because the last step must land on the target itself and not on a rounded
    // blend.
    EXPECT_EQ(s.display.get(r)->fill, (Color{0, 1, 0.6f, 0}));
}

TEST(Tweens, ADelayedTweenStartsFromTheValueShownWhenItStarts) {
    Stage s;
    ObjectId r = s.newRect();
    // The last argument is the delay: the tween waits 300 ms, then runs for 300 ms.
    s.tweens.to(r, {.x = 100}, 300, Ease::Linear, {}, 300);
    s.advance(10);
    EXPECT_EQ(s.display.get(r)->x, 0);
    s.display.get(r)->x = 40;  // moved by someone else before the tween starts
    s.advance(8);              // 300 ms: starts
    EXPECT_FLOAT_EQ(s.display.get(r)->x, 40);
    s.advance(9);  // 450 ms: halfway
    // Halfway from 40 to 100 is 70. A start value read at the request would have been 0 and given
    // 50.
    EXPECT_FLOAT_EQ(s.display.get(r)->x, 70);
}

TEST(Tweens, CompletionRunsOnceAfterTheFinalValueIsSet) {
    Stage s;
    ObjectId r = s.newRect();
    std::vector<float> seen;
    // The duration is about 142.9 ms, between frames 8 and 9, so the last step overshoots the end
    // and must still set exactly one third. The callback records the value it sees, which shows
    // that it runs after that step.
    TweenId id =
        s.tweens.to(r, {.x = 1.0f / 3}, 1000.0 / 7, Ease::InCubic, [&] { seen.push_back(s.display.get(r)->x); });
    s.advance(20);
    EXPECT_EQ(seen, (std::vector<float>{1.0f / 3}));
    EXPECT_FALSE(s.tweens.running(id));
}

TEST(Tweens, ANewerTweenTakesOverOnlyItsPropertiesFromAnOlderOne) {
    Stage s;
    ObjectId r = s.newRect();
    std::vector<std::string> done;
    s.tweens.to(r, {.x = 100, .y = 100}, 600, Ease::Linear, [&] { done.push_back("older"); });
    s.advance(18);  // 300 ms: x = y = 50
    // Takes x from 50 down to 0, while the older tween carries on with y alone.
    s.tweens.to(r, {.x = 0}, 150, Ease::Linear, [&] { done.push_back("newer"); });
    s.advance(9);  // 450 ms: the newer one is done
    EXPECT_FLOAT_EQ(s.display.get(r)->x, 0);
    EXPECT_FLOAT_EQ(s.display.get(r)->y, 75);
    EXPECT_EQ(done, (std::vector<std::string>{"newer"}));
    s.advance(9);  // 600 ms: the older one keeps its timing, not x
    EXPECT_FLOAT_EQ(s.display.get(r)->x, 0);
    EXPECT_FLOAT_EQ(s.display.get(r)->y, 100);
    // Losing x doesn't cancel the older tween; it still completes, at its own end time.
    EXPECT_EQ(done, (std::vector<std::string>{"newer", "older"}));
    EXPECT_EQ(s.tweens.runningCount(), 0u);
}

TEST(Tweens, ATakeoverStartsFromWhatTheOlderTweenShowsNow) {
    // As a moving spike turns: the return trip is asked for by a timer in the
    // frame where the outward trip ends, before tweens are updated.
    Stage s;
    ObjectId r = s.newRect(0, 0);
    s.tweens.to(r, {.y = 120}, 1000);
    s.advance(59);  // 983 ms: one frame short of the end
    s.tweens.setNow(1000);
    // Asking for the new tween first brings the older one up to the time just set, so the object
    // shows 120 before any update has run.
    s.tweens.to(r, {.y = 0}, 1000);
    EXPECT_FLOAT_EQ(s.display.get(r)->y, 120);  // the full trip out, not 118
    s.advance(1);
    EXPECT_FLOAT_EQ(s.display.get(r)->y, 120);
    s.advance(30);  // 1500 ms
    // Halfway back from 120 is 60; starting from the 118 shown at frame 59 would give 59.
    EXPECT_FLOAT_EQ(s.display.get(r)->y, 60);
}

TEST(Tweens, ADelayedNewerTweenTakesOverOnlyOnceItStarts) {
    Stage s;
    ObjectId r = s.newRect();
    s.tweens.to(r, {.x = 600}, 600);
    s.tweens.to(r, {.x = 0}, 100, Ease::Linear, {}, 300);
    s.advance(12);  // 200 ms: still the older one's
    EXPECT_FLOAT_EQ(s.display.get(r)->x, 200);
    s.advance(6);  // 300 ms: the newer one starts from 300
    // On this frame the older tween must move x to 300 before the newer one reads its start value.
    EXPECT_FLOAT_EQ(s.display.get(r)->x, 300);
    s.advance(3);
    EXPECT_FLOAT_EQ(s.display.get(r)->x, 150);
    // Runs past 600 ms, where the older tween would have put x at 600 if it had got the property
    // back.
    s.advance(30);
    EXPECT_FLOAT_EQ(s.display.get(r)->x, 0);
}

// Older and newer go by the order of the requests, not by when the tweens start. The first one
// runs from 100 to 300 ms and finds x already held by the second, so it moves only y. It doesn't
// pick x up again when the second ends at 200 ms.
TEST(Tweens, AnOlderTweenStartingLateLeavesPropertiesOfARunningNewerOne) {
    Stage s;
    ObjectId r = s.newRect();
    s.tweens.to(r, {.x = 600, .y = 60}, 200, Ease::Linear, {}, 100);
    s.tweens.to(r, {.x = 12}, 200);
    s.advance(18);  // the older one ends last
    EXPECT_FLOAT_EQ(s.display.get(r)->x, 12);
    EXPECT_FLOAT_EQ(s.display.get(r)->y, 60);
}

TEST(Tweens, RemovingTheObjectEndsItsTweensSilently) {
    Stage s;
    ObjectId group = s.display.newGroup();
    ObjectId r = s.display.newRect(group, 0, 0, 1, 1);
    int completions = 0;
    s.tweens.to(r, {.x = 100}, 100, Ease::Linear, [&] { ++completions; });
    s.tweens.to(
        group, {.alpha = 0}, 100, Ease::Linear, [&] { ++completions; }, 50);
    s.advance(2);
    // Removing the group also removes the rectangle inside it. Both tweens must go, including the
    // group's own, which is still in its 50 ms delay at 33 ms.
    s.display.remove(group);
    EXPECT_EQ(s.tweens.runningCount(), 0u);
    ObjectId reused = s.newRect(7, 7);  // may take a freed slot
    s.advance(10);
    EXPECT_EQ(completions, 0);
    // A leftover tween that wrote to the reused slot would have moved x away from 7.
    EXPECT_EQ(s.display.get(reused)->x, 7);
}

TEST(Tweens, ACompletionMayStartTweensAndRemoveObjects) {
    Stage s;
    ObjectId first = s.newRect(), second = s.newRect(), doomed = s.newRect();
    int doomedDone = 0;
    // Both 50 ms tweens end on frame 3. This completion runs first and removes the other's object,
    // so the other completion must be dropped even though its tween was due in the same frame. It
    // also removes the very object whose tween is completing.
    s.tweens.to(first, {.x = 10}, 50, Ease::Linear, [&] {
        for (int i = 0; i < 20; ++i) s.tweens.to(second, {.y = float(i)}, 50);  // moves the slots
        s.display.remove(doomed);
        s.display.remove(first);
    });
    s.tweens.to(doomed, {.x = 10}, 50, Ease::Linear, [&] { ++doomedDone; });
    s.advance(3);
    EXPECT_FALSE(s.display.exists(first));
    EXPECT_EQ(doomedDone, 0);
    // Each new tween takes y from the one before, but a tween left with no property still counts
    // as running until its time is up.
    EXPECT_EQ(s.tweens.runningCount(), 20u);
    s.advance(3);
    EXPECT_FLOAT_EQ(s.display.get(second)->y, 19);  // the newest took y over
    EXPECT_EQ(s.tweens.runningCount(), 0u);
}

TEST(Tweens, CancelledTweensStopWithoutCompletion) {
    Stage s;
    ObjectId r = s.newRect();
    int completions = 0;
    TweenId a = s.tweens.to(r, {.x = 100}, 100, Ease::Linear, [&] { ++completions; });
    s.tweens.to(r, {.y = 100}, 100, Ease::Linear, [&] { ++completions; });
    s.advance(3);
    s.tweens.cancel(a);
    // Cancelling the same tween twice must do nothing the second time.
    s.tweens.cancel(a);
    // A cancelled tween leaves the property where it was, neither going back to 0 nor jumping to
    // 100.
    EXPECT_FLOAT_EQ(s.display.get(r)->x, 50);
    s.tweens.cancelAll(r);
    s.advance(10);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(s.display.get(r)->y, 50);
}

TEST(Tweens, ATweenOfAGoneObjectStartsNothing) {
    Stage s;
    ObjectId r = s.newRect();
    s.display.remove(r);
    testsupport::expectLogLine("the object is gone; no tween started");
    // The id returned for a tween that never started tests as false, so callers can tell.
    EXPECT_FALSE(s.tweens.to(r, {.x = 1}, 100));
    EXPECT_EQ(s.tweens.runningCount(), 0u);
}

TEST(Tweens, TheDisplayMayOutliveItsTweens) {
    Display display;
    ObjectId r = display.newRect({}, 0, 0, 1, 1);
    {
        Tweens tweens(display);
        tweens.to(r, {.x = 1}, 100);
    }
    // The object still had a running tween when the tweens were destroyed, so this removal must
    // not reach back into them.
    display.remove(r);
    EXPECT_FALSE(display.exists(r));
}

}  // namespace
}  // namespace vx
