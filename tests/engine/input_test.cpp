/*
 * Drives the input layer with queued touches and keys and checks who hears them, in what order and
 * with what coordinates. Events wait in a queue until dispatchQueued, which finds the target by
 * focus or by hit testing and calls its listeners until one returns true. Most tests share a
 * fixture whose listeners append lines to a log, and that log is compared whole, so a missing,
 * extra or misplaced call fails. The last test runs the same path through an Engine, where
 * advancing a frame does the dispatching.
 */
#include "engine/input.h"

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/expected_log.h"

namespace vx {
namespace {

using Log = std::vector<std::string>;

// A display and its input, with helpers that queue an event and run the frame start.
struct InputTest : ::testing::Test {
    // Declared before `input`, which is built from it; members are destroyed in reverse order, so
    // the input goes first.
    Display display;
    Input input{display};
    Log log;

    void touch(TouchPhase phase, int id, float x, float y) {
        input.queueTouch(phase, id, x, y);
        input.dispatchQueued();
    }
    // Began and Ended go out in separate dispatches, as if a frame start lay between them, with no
    // Moved event in between.
    void tap(float x, float y, float endX, float endY) {
        touch(TouchPhase::Began, 1, x, y);
        touch(TouchPhase::Ended, 1, endX, endY);
    }

    // An invisible hit-testable rectangle on the stage, like a touch zone or a tap twin.
    ObjectId zone(float x, float y, float w, float h) {
        ObjectId id = display.newRect({}, x, y, w, h);
        display.get(id)->alpha = 0;
        // Alpha 0 alone would keep the object from being hit; this flag lets it take touches while
        // it stays unseen.
        display.get(id)->hitTestable = true;
        return id;
    }

    ListenerId logTouches(ObjectId object, const std::string& name, bool claim = false) {
        // Captures `name` and `claim` by copy, since the listener outlives this call. Coordinates
        // are cut to whole units by int(), so 260.7 would be logged as 260.
        return input.onTouch(object, [this, name, claim](const TouchEvent& e) {
            log.push_back(name + " " + phaseName(e.phase) + " " + std::to_string(e.id) + " " +
                          std::to_string(int(e.x)) + "," + std::to_string(int(e.y)) + " from " +
                          std::to_string(int(e.xStart)) + "," + std::to_string(int(e.yStart)));
            return claim;
        });
    }
    ListenerId logTaps(ObjectId object, const std::string& name, bool claim = false) {
        return input.onTap(object, [this, name, claim](const TapEvent& e) {
            log.push_back(name + " tap " + std::to_string(int(e.x)) + "," + std::to_string(int(e.y)));
            return claim;
        });
    }
};

TEST_F(InputTest, TouchFallsThroughUntilAListenerClaimsIt) {
    // Claims are listed from back to front but delivery runs from front to back, and listeners of
    // one object run in the order they were added. With only middle.1 claiming, the top hears the
    // event first, then middle.1, and both middle.2 and bottom are left out.
    struct Case {
        std::vector<bool> claims;  // bottom, middle first listener, middle second listener, top
        Log expected;
    };
    const std::vector<Case> cases = {
        {{false, false, false, false}, {"top", "middle.1", "middle.2", "bottom"}},
        {{false, false, false, true}, {"top"}},
        {{false, true, false, false}, {"top", "middle.1"}},
        {{false, false, true, false}, {"top", "middle.1", "middle.2"}},
    };
    for (const Case& c : cases) {
        // Fresh objects for each case, since listeners left over from the case before would add to
        // the list.
        Display d;
        Input in(d);
        Log seen;
        ObjectId bottom = d.newRect({}, 50, 50, 100, 100);
        ObjectId middle = d.newRect({}, 50, 50, 100, 100);
        ObjectId top = d.newRect({}, 50, 50, 100, 100);
        d.newRect({}, 500, 500, 10, 10);  // not under the finger
        auto listen = [&](ObjectId object, const std::string& name, bool claim) {
            in.onTouch(object, [&seen, name, claim, object](const TouchEvent& e) {
                EXPECT_EQ(e.target, object);
                seen.push_back(name);
                return claim;
            });
        };
        listen(bottom, "bottom", c.claims[0]);
        listen(middle, "middle.1", c.claims[1]);
        listen(middle, "middle.2", c.claims[2]);
        listen(top, "top", c.claims[3]);
        in.queueTouch(TouchPhase::Began, 1, 50, 50);
        EXPECT_TRUE(seen.empty()) << "queued events wait for the frame start";
        in.dispatchQueued();
        EXPECT_EQ(seen, c.expected);
    }
}

// The left zone covers x 0 to 100 and the right one x 200 to 300, so x 120 hits neither and that
// move reaches nobody. The right zone then hears of a touch whose "began" it never got. The start
// position belongs to the touch and stays 40,90 whichever zone is told.
TEST_F(InputTest, WithoutFocusEachEventGoesToWhatLiesUnderTheFinger) {
    ObjectId left = zone(50, 100, 100, 200);
    ObjectId right = zone(250, 100, 100, 200);
    logTouches(left, "left");
    logTouches(right, "right");

    touch(TouchPhase::Began, 3, 40, 90);
    touch(TouchPhase::Moved, 3, 120, 90);  // in the gap: nobody
    touch(TouchPhase::Moved, 3, 260, 95);
    touch(TouchPhase::Ended, 3, 270, 95);

    EXPECT_EQ(log, (Log{"left began 3 40,90 from 40,90", "right moved 3 260,95 from 40,90",
                        "right ended 3 270,95 from 40,90"}));
}

TEST_F(InputTest, FocusSendsATouchOnlyToItsObjectUntilItEnds) {
    ObjectId below = zone(100, 100, 400, 400);
    ObjectId knob = zone(100, 100, 20, 20);
    logTouches(below, "below");
    input.onTouch(knob, [&](const TouchEvent& e) {
        log.push_back(std::string("knob ") + phaseName(e.phase));
        // Focus is taken from inside the listener, where the touch is already down, so it holds
        // from the next event on.
        if (e.phase == TouchPhase::Began) input.setFocus(e.id, knob);
        return true;
    });

    touch(TouchPhase::Began, 1, 100, 100);
    // The knob ends at 110 while `below` reaches 300, so without focus this move would go to
    // `below`.
    touch(TouchPhase::Moved, 1, 200, 200);  // off the knob, still its
    touch(TouchPhase::Ended, 1, 900, 900);  // off everything, still its
    touch(TouchPhase::Began, 2, 200, 200);  // focus went with the touch that ended
    EXPECT_EQ(log, (Log{"knob began", "knob moved", "knob ended", "below began 2 200,200 from 200,200"}));

    touch(TouchPhase::Ended, 2, 200, 200);
    log.clear();
    touch(TouchPhase::Began, 1, 100, 100);
    // With the focus gone, the move is hit tested again and lands on `below`, which never saw this
    // touch begin because the knob had claimed it.
    input.releaseFocus(1);
    touch(TouchPhase::Moved, 1, 200, 200);
    EXPECT_EQ(log, (Log{"knob began", "below moved 1 200,200 from 100,100"}));
}

TEST_F(InputTest, FocusOnARemovedObjectFallsBackToHitTesting) {
    ObjectId below = zone(100, 100, 400, 400);
    ObjectId knob = zone(100, 100, 20, 20);
    logTouches(below, "below");
    touch(TouchPhase::Began, 1, 100, 100);
    // Set from outside a listener: the touch began on `below`, since the knob has no listener to
    // take it, and is still down.
    input.setFocus(1, knob);
    display.remove(knob);
    touch(TouchPhase::Moved, 1, 150, 150);
    EXPECT_EQ(log, (Log{"below began 1 100,100 from 100,100", "below moved 1 150,150 from 100,100"}));
}

TEST_F(InputTest, FocusNeedsATouchThatIsDown) {
    ObjectId knob = zone(100, 100, 20, 20);
    logTouches(knob, "knob");
    testsupport::expectLogLine("touch 4 is not down; focus ignored");
    input.setFocus(4, knob);  // not down: ignored with a message
    // Begins off the knob, which spans 90 to 110. Had the early setFocus been remembered for touch
    // 4, the knob would log both events.
    touch(TouchPhase::Began, 4, 300, 300);
    touch(TouchPhase::Moved, 4, 310, 300);
    EXPECT_TRUE(log.empty());
}

// The limit is the straight distance from start to end and includes 10 itself: (106, 108) is 6 and
// 8 away, which makes 10 and counts, while (107.2, 107.2) is about 10.2 away and does not. The
// button spans 0 to 200, so each end point lies on it and distance alone decides.
TEST_F(InputTest, TapIsATouchThatEndsWithinTenUnitsOnTheObjectItBeganOn) {
    struct Case {
        float endX, endY;
        bool tapped;
    };
    const std::vector<Case> cases = {
        {100, 100, true},        {106, 108, true},     {90, 100, true},  // 0, 10 and 10 units away
        {107.2f, 107.2f, false}, {110.5f, 100, false}, {100, 130, false},
    };
    for (const Case& c : cases) {
        log.clear();
        ObjectId button = zone(100, 100, 200, 200);
        logTaps(button, "button");
        tap(100, 100, c.endX, c.endY);
        EXPECT_EQ(!log.empty(), c.tapped) << c.endX << "," << c.endY;
        // Otherwise the button of the next case would lie on top of this one and both would log
        // the tap.
        display.remove(button);
    }
}

TEST_F(InputTest, TapNeedsTheSameObjectAtBothEnds) {
    ObjectId a = zone(10, 10, 20, 20);  // x 0 .. 20
    ObjectId b = zone(30, 10, 20, 20);  // x 20 .. 40, 20 itself is shared
    ObjectId under = zone(20, 10, 100, 100);
    logTaps(a, "a");
    logTaps(b, "b");
    logTaps(under, "under");
    // The two ends are 9 units apart, within the tap limit, so it is the change of object and not
    // the distance that rules out `a` and `b`.
    tap(15, 10, 24, 10);  // began on a, ended on b: only the one below both
    EXPECT_EQ(log, (Log{"under tap 24,10"}));
}

TEST_F(InputTest, HiddenTwinTakesTheTapAndFilteredContentNeverDoes) {
    ObjectId content = display.newGroup();
    ObjectId effect = display.newGroup();
    display.addFilter(content, effect, 0);
    ObjectId visible = display.newText(content, "i", 300, 20, "font", 20);
    display.get(visible)->width = 10, display.get(visible)->height = 20;
    display.get(visible)->hitTestable = true;  // even so: it is drawn only through the filter
    ObjectId zoneBelow = zone(350, 200, 350, 800);
    ObjectId twin = display.newText({}, "i", 300, 20, "font", 20);
    display.get(twin)->width = 10, display.get(twin)->height = 20;
    display.get(twin)->visible = false;
    logTaps(visible, "visible", true);
    // Both text listeners claim, so a line from the zone proves that neither of them was given the
    // tap.
    logTaps(twin, "twin", true);
    logTaps(zoneBelow, "zone");
    logTouches(visible, "visible");

    tap(300, 20, 302, 22);
    // The twin is still `visible = false` without the flag, and the visible text sits in filtered
    // content, so the tap falls through to the zone.
    EXPECT_EQ(log, (Log{"zone tap 302,22"})) << "a hidden object that is not hit-testable takes nothing";

    log.clear();
    display.get(twin)->hitTestable = true;
    tap(300, 20, 302, 22);
    EXPECT_EQ(log, (Log{"twin tap 302,22"})) << "the twin claims it, the zone below never sees it";

    log.clear();
    display.remove(twin);
    tap(300, 20, 300, 20);
    EXPECT_EQ(log, (Log{"zone tap 300,20"})) << "removing the twin takes its listener with it";
}

TEST_F(InputTest, CancelAllEndsEveryTouchAtItsLastPosition) {
    input.setMultitouch(true);
    ObjectId left = zone(50, 100, 100, 200);
    ObjectId right = zone(250, 100, 100, 200);
    logTouches(left, "left");
    logTouches(right, "right");
    logTaps(left, "left");
    // Runs after the logging listener, which returns false and so lets the event through; the
    // focus it sets applies to the later events of touch 2.
    input.onTouch(right, [&](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) input.setFocus(e.id, right);
        return false;
    });

    touch(TouchPhase::Began, 1, 50, 50);
    touch(TouchPhase::Began, 2, 250, 50);
    touch(TouchPhase::Moved, 2, 60, 60);  // focused on the right zone
    log.clear();
    // One queued entry stands for every touch that is down. Touch 2 is cancelled at 60,60, a point
    // inside the left zone, yet the right zone hears it because its focus still counts.
    input.queueCancelAll();
    input.queueTouch(TouchPhase::Ended, 1, 50, 50);  // after the cancel: no longer down
    input.dispatchQueued();

    EXPECT_EQ(log, (Log{"left cancelled 1 50,50 from 50,50", "right cancelled 2 60,60 from 250,50"}))
        << "a cancelled touch is no tap, and its later events are dropped";
}

TEST_F(InputTest, MultitouchDeliversBothZonesAndOffOnlyTheFirstTouch) {
    ObjectId left = zone(50, 100, 100, 200);
    ObjectId right = zone(250, 100, 100, 200);
    logTouches(left, "left");
    logTouches(right, "right");

    input.setMultitouch(true);
    touch(TouchPhase::Began, 1, 50, 50);
    touch(TouchPhase::Began, 2, 250, 50);
    touch(TouchPhase::Ended, 1, 50, 50);
    touch(TouchPhase::Ended, 2, 250, 50);
    EXPECT_EQ(log, (Log{"left began 1 50,50 from 50,50", "right began 2 250,50 from 250,50",
                        "left ended 1 50,50 from 50,50", "right ended 2 250,50 from 250,50"}));

    log.clear();
    // Switched while no touch is down, so the part that follows starts clean.
    input.setMultitouch(false);
    touch(TouchPhase::Began, 1, 50, 50);
    touch(TouchPhase::Began, 2, 250, 50);  // ignored while the first is down
    touch(TouchPhase::Ended, 1, 50, 50);
    // The whole touch is dropped, not just its start: an end without its "began" would confuse a
    // listener. The id is free again for the next "began", which is accepted because touch 1 is up
    // by then.
    touch(TouchPhase::Ended, 2, 250, 50);  // its end too
    touch(TouchPhase::Began, 2, 250, 60);  // a new touch once the first is up
    EXPECT_EQ(log, (Log{"left began 1 50,50 from 50,50", "left ended 1 50,50 from 50,50",
                        "right began 2 250,60 from 250,60"}));
}

TEST_F(InputTest, KeysGoToListenersInOrderUntilClaimed) {
    // Declared ahead of the first listener, which captures it by reference, and filled in before
    // any key is dispatched.
    ListenerId second;
    input.onKey([&](const KeyEvent& e) {
        log.push_back(std::string("first ") + (e.down ? "down " : "up ") + e.name);
        if (e.name == "x") input.remove(second);           // not called afterwards
        if (e.name == "q") input.queueKey(true, "later");  // waits for the next frame
        return e.name == "escape";
    });
    second = input.onKey([&](const KeyEvent& e) {
        log.push_back("second " + e.name);
        return false;
    });

    // The first listener claims "escape" on its way up, so the second one has no line for it.
    // "later" is queued while "q" is being handled and is missing from this first log: a dispatch
    // does not take in what its own listeners queue.
    input.queueKey(true, "left");
    input.queueKey(false, "escape");
    input.queueKey(true, "q");
    input.dispatchQueued();
    EXPECT_EQ(log, (Log{"first down left", "second left", "first up escape", "first down q", "second q"}));

    log.clear();
    // "later" has been waiting since the previous dispatch and comes out ahead of "x".
    input.queueKey(true, "x");
    input.dispatchQueued();
    EXPECT_EQ(log, (Log{"first down later", "second later", "first down x"}));
}

// Touches run from top to middle to bottom. On "began" the top's listener removes the bottom
// object, which is then skipped although it lay under the finger, and the middle's listener
// removes itself after one call. The "moved" event therefore finds the top's listener alone, and
// the log keeps a single line.
TEST_F(InputTest, ListenersGoneDuringDispatchAreNotCalled) {
    ObjectId bottom = zone(0, 0, 50, 50);
    ObjectId middle = zone(0, 0, 50, 50);
    ObjectId top = zone(0, 0, 50, 50);
    logTouches(bottom, "bottom");
    ListenerId self;
    // The captured string is read after the listener has removed itself, so its storage has to
    // last until the call returns. `self` is captured by reference because onTouch hands back its
    // value after the lambda is made.
    self = input.onTouch(middle, [&, payload = std::string(100, 'm')](const TouchEvent&) {
        input.remove(self);  // the handler keeps running safely after removing itself
        log.push_back(payload.substr(0, 6));
        return false;
    });
    input.onTouch(top, [&](const TouchEvent&) {
        display.remove(bottom);
        return false;
    });

    touch(TouchPhase::Began, 1, 0, 0);
    touch(TouchPhase::Moved, 1, 1, 1);
    EXPECT_EQ(log, (Log{"mmmmmm"}));
}

TEST_F(InputTest, RemovedObjectsLoseTheirListenersEvenIfTheirSlotIsReused) {
    ObjectId old = zone(0, 0, 50, 50);
    ListenerId id = logTouches(old, "old");
    display.remove(old);
    ObjectId fresh = zone(0, 0, 50, 50);
    // The new object really took over the slot; without this the check that no old listener fires
    // would prove little.
    EXPECT_EQ(fresh.index, old.index);
    touch(TouchPhase::Began, 1, 0, 0);
    EXPECT_TRUE(log.empty());

    input.remove(id);  // stale: nothing happens
    input.remove(ListenerId{});
    testsupport::expectLogLine("touch listener on a removed object ignored");
    testsupport::expectLogLine("tap listener needs an object");
    // The slot behind `old` is in use again, yet the id is refused, so an index alone does not
    // make an id valid. A refused registration returns an empty id, which reads as false.
    EXPECT_FALSE(input.onTouch(old, [](const TouchEvent&) { return true; }));
    EXPECT_FALSE(input.onTap(ObjectId{}, [](const TapEvent&) { return true; }));
}

TEST_F(InputTest, HitTestIsTopmostOnTheStageOnly) {
    ObjectId low = zone(0, 0, 50, 50);
    ObjectId high = zone(0, 0, 10, 10);
    EXPECT_EQ(input.hitTest(0, 0), high);
    EXPECT_EQ(input.hitTestAll(0, 0), (std::vector<ObjectId>{high, low}));
    // `high` reaches 5 units from the origin and `low` 25, so (20, 20) is left to `low`, and (100,
    // 100) gives an empty id.
    EXPECT_EQ(input.hitTest(20, 20), low);
    EXPECT_FALSE(input.hitTest(100, 100));
}

TEST(InputPhases, HaveTheirNames) {
    EXPECT_STREQ(phaseName(TouchPhase::Began), "began");
    EXPECT_STREQ(phaseName(TouchPhase::Moved), "moved");
    EXPECT_STREQ(phaseName(TouchPhase::Ended), "ended");
    EXPECT_STREQ(phaseName(TouchPhase::Cancelled), "cancelled");
}

TEST(InputLifetime, DisplayMayOutliveInput) {
    Display display;
    ObjectId object = display.newRect({}, 0, 0, 10, 10);
    {
        // Goes out of scope with a listener still registered on an object that lives on in the
        // display.
        Input input(display);
        input.onTouch(object, [](const TouchEvent&) { return true; });
    }
    display.remove(object);  // the observer finds the input gone and does nothing
    EXPECT_FALSE(display.exists(object));
}

// Three frames make 50 ms, so the timer falls due in the very frame that dispatches the queued
// events. The touch and the key must be logged ahead of it, in the order they were queued, and
// must read the new frame's time, not the 33 ms at which they were queued.
TEST(InputInTheEngine, QueuedEventsRunAtTheNextFrameStartBeforeItsTimers) {
    Engine engine;
    Log log;
    ObjectId zone = engine.display.newRect({}, 160, 240, 320, 480);
    engine.display.get(zone)->alpha = 0;
    engine.display.get(zone)->hitTestable = true;
    engine.input.onTouch(zone, [&](const TouchEvent& e) {
        log.push_back(std::string(phaseName(e.phase)) + " at " + std::to_string(int(engine.timeMs())));
        return false;
    });
    engine.input.onKey([&](const KeyEvent& e) {
        log.push_back(e.name + " at " + std::to_string(int(engine.timeMs())));
        return false;
    });
    engine.timers.after(50, [&] { log.push_back("timer at " + std::to_string(int(engine.timeMs()))); });

    engine.advanceFrames(2);
    engine.input.queueTouch(TouchPhase::Began, 1, 100, 100);
    engine.input.queueKey(true, "left");
    EXPECT_TRUE(log.empty());
    engine.advanceFrames(1);  // frame 3, 50 ms
    EXPECT_EQ(log, (Log{"began at 50", "left at 50", "timer at 50"}));
}

}  // namespace
}  // namespace vx
