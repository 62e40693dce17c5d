/*
 * Checks that a subscription ends its callback when it is destroyed, reset or overwritten, and
 * that moving it hands the callback on. The parameterised tests run for each entry of a table of
 * sources: they subscribe with a counter, trigger the source and compare the count, so a callback
 * that outlives its subscription shows up as an extra count. The plain tests at the end cover a
 * reused timer slot, a callback that ends itself, and empty subscriptions.
 */
#include "engine/subscription.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/engine.h"

namespace vx {
namespace {

// Every engine part that hands out subscriptions, each with a way to make its
// callback run once more if it is still subscribed.
struct Source {
    // Becomes part of the test name, so it must be unique in the table and use only letters,
    // digits and underscores.
    std::string name;
    // The callback keeps a reference to heard, so the counter must outlive the subscription.
    std::function<Subscription(Engine&, int& heard)> subscribe;
    // Each call must raise the counter of a live subscription by exactly one, because the tests
    // compare exact counts.
    std::function<void(Engine&)> trigger;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Source. Without it, failures would print the parameter as raw bytes.
void PrintTo(const Source& source, std::ostream* out) { *out << source.name; }

// Subscribing and triggering both call this and must get the same object. The hit test finds the
// rectangle made earlier, so a second call doesn't cover it with a new one.
ObjectId target(Engine& e) {
    // The topmost object at the centre of the screen, made on first use.
    if (ObjectId hit = e.input.hitTest(160, 240)) return hit;
    return e.display.newRect({}, 160, 240, 40, 40);
}

void tapTarget(Engine& e) {
    target(e);
    e.input.queueTouch(TouchPhase::Began, 1, 160, 240);
    e.input.queueTouch(TouchPhase::Ended, 1, 160, 240);
    e.advanceFrames(1);
}

ObjectId staticFloor(Engine& e) {
    ObjectId floor = e.display.newRect({}, 160, 400, 320, 20);
    BodyDef def;
    def.type = BodyType::Static;
    e.physics.addBody(floor, def);
    e.physics.start();
    return floor;
}

// A box dropped into the floor: its contact begins in the next step.
void dropBox(Engine& e) {
    ObjectId box = e.display.newRect({}, 160, 390, 10, 10);
    BodyDef def;
    def.type = BodyType::Dynamic;
    e.physics.addBody(box, def);
    e.advanceFrames(1);
    // Removing the box lets the next trigger start a fresh contact with a new box.
    e.display.remove(box);
}

const Source kSources[] = {
    {"Timer",
     [](Engine& e, int& heard) {
         return e.timers.subscribeAfter(
             0, [&heard] { ++heard; }, Timers::kForever);
     },
     [](Engine& e) { e.advanceFrames(1); }},
    {"FrameListener", [](Engine& e, int& heard) { return e.subscribeFrame([&heard] { ++heard; }); },
     [](Engine& e) { e.advanceFrames(1); }},
    {"Key",
     [](Engine& e, int& heard) { return e.input.subscribeKey([&heard](const KeyEvent&) { return ++heard, true; }); },
     [](Engine& e) {
         e.input.queueKey(true, "a");
         e.advanceFrames(1);
     }},
    {"Tap",
     [](Engine& e, int& heard) {
         return e.input.subscribeTap(target(e), [&heard](const TapEvent&) { return ++heard, true; });
     },
     tapTarget},
    {"Touch",
     [](Engine& e, int& heard) {
         return e.input.subscribeTouch(target(e), [&heard](const TouchEvent& t) {
             // One tap delivers Began and Ended, so counting only Began keeps it at one per
             // trigger.
             if (t.phase == TouchPhase::Began) ++heard;
             return true;
         });
     },
     tapTarget},
    {"AnyTouch",
     [](Engine& e, int& heard) {
         return e.input.subscribeAnyTouch([&heard](const TouchEvent& t) {
             if (t.phase == TouchPhase::Began) ++heard;
         });
     },
     tapTarget},
    {"Collision",
     [](Engine& e, int& heard) {
         // Every subscription gets its own floor. When a test subscribes twice, the floors lie in
         // the same place and one box touches both.
         return e.physics.subscribeCollision(staticFloor(e), [&heard](const CollisionEvent& c) {
             if (c.phase == CollisionPhase::Began) ++heard;
         });
     },
     dropBox},
    {"RemovalObserver",
     [](Engine& e, int& heard) { return e.display.observeRemovals([&heard](ObjectId) { ++heard; }); },
     [](Engine& e) { e.display.remove(e.display.newRect({}, 0, 0, 1, 1)); }},
};

class SubscriptionTest : public ::testing::TestWithParam<Source> {};

TEST_P(SubscriptionTest, EndsWhenDestroyed) {
    Engine e;
    int heard = 0;
    {
        const Subscription held = GetParam().subscribe(e, heard);
        EXPECT_TRUE(held);
        GetParam().trigger(e);
        EXPECT_EQ(heard, 1);
    }
    // The first trigger proved that the source works, so silence here can only come from the
    // destroyed subscription.
    GetParam().trigger(e);
    EXPECT_EQ(heard, 1);
}

TEST_P(SubscriptionTest, MovingCarriesItAndResetEndsIt) {
    Engine e;
    int heard = 0;
    Subscription first = GetParam().subscribe(e, heard);
    Subscription second = std::move(first);
    EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): moved-from is empty by design
    // Resetting the emptied handle must not end the callback that now belongs to second; the count
    // of 1 below shows that it still runs.
    first.reset();
    GetParam().trigger(e);
    EXPECT_EQ(heard, 1);

    second.reset();
    EXPECT_FALSE(second);
    second.reset();
    GetParam().trigger(e);
    EXPECT_EQ(heard, 1);
}

TEST_P(SubscriptionTest, OverwritingEndsTheOneItHeld) {
    Engine e;
    int replaced = 0, kept = 0;
    Subscription held = GetParam().subscribe(e, replaced);
    // The new subscription is made before the assignment ends the old one, so both exist for a
    // moment and only the old one may go.
    held = GetParam().subscribe(e, kept);
    GetParam().trigger(e);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(kept, 1);
}

TEST_P(SubscriptionTest, OutlivingTheEngineIsHarmless) {
    int heard = 0;
    // Declared outside the block so that it is still holding its subscription when the engine is
    // destroyed.
    Subscription held;
    {
        Engine e;
        held = GetParam().subscribe(e, heard);
    }
    held.reset();
    EXPECT_FALSE(held);
}

INSTANTIATE_TEST_SUITE_P(EveryCallback, SubscriptionTest, ::testing::ValuesIn(kSources),
                         [](const ::testing::TestParamInfo<Source>& info) { return info.param.name; });

TEST(Subscription, EndingAFiredTimerLeavesTheTimerInItsSlotAlone) {
    Engine e;
    int first = 0, second = 0;
    Subscription fired = e.timers.subscribeAfter(0, [&] { ++first; });
    // A timer fires once by default, so after this frame the subscription refers to a timer that
    // is already finished.
    e.advanceFrames(1);
    // The next timer takes the freed slot; the old subscription must not reach it.
    const Subscription reused = e.timers.subscribeAfter(1000.0 / 60, [&] { ++second; });
    fired.reset();
    e.advanceFrames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(Subscription, ACallbackMayEndItsOwnSubscription) {
    Engine e;
    int heard = 0;
    Subscription every;
    // Assigned after its declaration because the callback captures the variable by reference and
    // needs it to exist first.
    every = e.timers.subscribeAfter(
        0,
        [&] {
            // The timer is ended while its own callback is running. Five frames would give five
            // calls; the reset on the third leaves the count at 3.
            if (++heard == 3) every.reset();
        },
        Timers::kForever);
    e.advanceFrames(5);
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(e.timers.pendingCount(), 0u);
}

TEST(Subscription, AnEmptyOneEndsNothing) {
    Subscription none;
    EXPECT_FALSE(none);
    none.reset();
    Subscription other = std::move(none);
    EXPECT_FALSE(other);
}

}  // namespace
}  // namespace vx
