/*
 * Runs a whole Engine and checks how its parts work together frame by frame. Time moves in fixed
 * frames of 1000 / 60 ms, and within a frame the order is input, timers, tweens, frame listeners
 * and then physics. Tests queue input or register callbacks first, advance some frames, then look
 * at a log or at object positions. The expected values depend on that order and on the frame
 * length, so a change to either shows up here.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/expected_log.h"

namespace vx {
namespace {

using Log = std::vector<std::string>;

// The shape's size is left to other values when the radius stays 0; the boxes below use that, and
// the balls pass their radius.
BodyDef body(BodyType type, float radius = 0) {
    BodyDef def;
    def.type = type;
    def.radius = radius;
    return def;
}

TEST(Engine, AdvanceMsRunsWholeFramesRoundedUp) {
    struct Case {
        double ms;
        std::uint64_t frames;
    };
    // Part of a frame counts as a whole one: 17 ms is just over 16.67 and takes two. Exact
    // multiples must not gain a frame through floating-point error, and a negative time runs none.
    const Case cases[] = {{0, 0},  {-5, 0},   {1, 1},    {1000.0 / 60, 1}, {1000.0 / 60 * 3, 3},
                          {17, 2}, {300, 18}, {1000, 60}};
    for (const Case& c : cases) {
        Engine e;
        e.advanceMs(c.ms);
        EXPECT_EQ(e.frame(), c.frames) << c.ms << " ms";
        EXPECT_DOUBLE_EQ(e.timeMs(), c.frames * 1000.0 / 60) << c.ms << " ms";
    }
}

TEST(Engine, OneFrameRunsInputTimersTweensListenersThenPhysics) {
    Engine e;
    Log log;
    // Stamping each entry with the time shows that the clock has already moved to the new frame
    // before input is handled.
    auto note = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(e.timeMs())); };

    e.input.onKey([&](const KeyEvent&) {
        note("input");
        // Input runs before timers, so a timer due at once still fires in the same frame, after
        // the ones made earlier.
        e.timers.after(0, [&] { note("timer made by input"); });  // due at this frame's time
        return true;
    });
    e.input.queueKey(true, "a");
    e.timers.after(0, [&] { note("timer"); });
    ObjectId marker = e.display.newRect({}, 0, 0, 1, 1);
    e.tweens.to(marker, {.x = 5}, 0, Ease::Linear, [&] { note("tween"); });
    e.onFrame([&] { note("listener"); });

    // A box resting in a floor: their contact begins in the first step.
    ObjectId floor = e.display.newRect({}, 160, 400, 320, 20);
    // The box covers 385 to 395 and the floor 390 to 410, so they overlap from the start and no
    // fall is needed.
    ObjectId box = e.display.newRect({}, 160, 390, 10, 10);
    e.physics.addBody(floor, body(BodyType::Static));
    e.physics.addBody(box, body(BodyType::Dynamic));
    e.physics.onCollision(box, [&](const CollisionEvent& ev) {
        if (ev.phase == CollisionPhase::Began) note("physics");
    });
    e.physics.start();

    e.advanceFrames(1);
    std::string at = "@";
    at += std::to_string(1000.0 / 60);
    EXPECT_EQ(log, (Log{"input" + at, "timer" + at, "timer made by input" + at, "tween" + at, "listener" + at,
                        "physics" + at}));
}

TEST(Engine, FrameListenersRemovedDuringTheLoopStopAndNewOnesWaitForTheNextFrame) {
    Engine e;
    Log log;
    ListenerId second, third;
    e.onFrame([&] {
        log.push_back("first");
        if (e.frame() == 1) {
            // The second listener is removed before its turn in this same frame, so it must not
            // run even though the loop is already under way. The ten added listeners force the
            // list to grow while the engine is walking through it.
            e.removeFrameListener(second);
            for (int i = 0; i < 10; ++i) e.onFrame([] {});  // moves the slots
            third = e.onFrame([&] { log.push_back("third"); });
        }
    });
    second = e.onFrame([&] { log.push_back("second"); });
    e.advanceFrames(1);
    EXPECT_EQ(log, (Log{"first"}));
    e.advanceFrames(1);
    EXPECT_EQ(log, (Log{"first", "first", "third"}));

    e.removeFrameListener(second);  // stale: nothing happens
    e.removeFrameListener(third);
    e.advanceFrames(1);
    EXPECT_EQ(log, (Log{"first", "first", "third", "first"}));
}

TEST(Engine, AListenerMayRemoveItself) {
    Engine e;
    int runs = 0;
    // Declared ahead of the call because the callback captures it by reference, and its value is
    // known only after registration.
    ListenerId self;
    self = e.onFrame([&] {
        ++runs;
        e.removeFrameListener(self);
    });
    e.advanceFrames(3);
    EXPECT_EQ(runs, 1);
}

TEST(Engine, TimersRunOnFrameTimeAndPhysicsMovesBodiesEveryFrame) {
    Engine e;
    std::uint64_t firedOn = 0;
    e.timers.after(300, [&] { firedOn = e.frame(); });
    ObjectId ball = e.display.newCircle({}, 100, 100, 5);
    e.physics.addBody(ball, body(BodyType::Dynamic, 5));
    e.physics.setGravity(0, 0);
    e.physics.start();
    e.physics.setLinearVelocity(ball, 60, 0);
    // 500 ms is 30 frames, and 300 ms is 18. At 60 units a second the ball moves 1 unit a frame,
    // from 100 to 130.
    e.advanceMs(500);
    EXPECT_EQ(firedOn, 18u);
    EXPECT_NEAR(e.display.get(ball)->x, 130, 0.5);  // 30 frames at 1 unit each
}

// A floor shown by a timer renews the world mid-frame; one entered between
// frames renews it before the frame. Either way its first step comes with the
// next frame's input, so the two play alike.
TEST(Engine, AWorldRenewedDuringAFrameTakesItsFirstStepInTheNext) {
    for (const bool byTimer : {true, false}) {
        SCOPED_TRACE(byTimer ? "renewed by a timer" : "renewed between frames");
        Engine e;
        e.physics.setGravity(0, 0);
        e.physics.start();
        e.advanceFrames(5);
        ObjectId ball;
        auto renewAndDrop = [&] {
            e.physics.renew();
            ball = e.display.newCircle({}, 100, 100, 5);
            e.physics.addBody(ball, body(BodyType::Dynamic, 5));
            e.physics.setLinearVelocity(ball, 60, 0);
        };
        if (byTimer) {
            e.timers.after(0, renewAndDrop);
            e.advanceFrames(1);
        } else {
            renewAndDrop();
        }
        // The ball has not moved yet in either case: the frame that renewed the world must skip
        // its physics step. Were it taken, a timer's ball would already be at 101 here and one
        // step ahead of the other.
        EXPECT_EQ(e.display.get(ball)->x, 100);
        e.advanceFrames(1);
        EXPECT_NEAR(e.display.get(ball)->x, 101, 1e-3);
    }
}

TEST(Engine, RemovingAnObjectEndsItsTweensAndBody) {
    Engine e;
    ObjectId group = e.display.newGroup();
    ObjectId r = e.display.newRect(group, 10, 10, 10, 10);
    bool completed = false;
    e.tweens.to(r, {.alpha = 0}, 500, Ease::Linear, [&] { completed = true; });
    e.physics.addBody(r, body(BodyType::Dynamic));
    e.physics.start();
    e.onFrame([&] {
        // The group is removed, not the rect itself, so the cleanup has to reach children as well.
        // Frame 5 is well before the tween's end at frame 30, so a completion could come only from
        // a tween that was left running.
        if (e.frame() == 5) e.display.remove(group);
    });
    e.advanceMs(1000);
    EXPECT_FALSE(completed);
    EXPECT_EQ(e.tweens.runningCount(), 0u);
    EXPECT_FALSE(e.physics.hasBody(r));
    EXPECT_EQ(e.physics.bodyCount(), 0u);
}

TEST(Engine, QueuedTouchesReachObjectsOnTheStageAtTheNextFrame) {
    Engine e;
    ObjectId button = e.display.newRect({}, 50, 50, 20, 20);
    Log log;
    e.input.onTouch(button, [&](const TouchEvent& ev) {
        log.push_back(std::string(phaseName(ev.phase)) + "@" + std::to_string(e.frame()));
        return true;
    });
    // The rect is centred on 50, 50 and covers 40 to 60 both ways, so the point lies inside it.
    e.input.queueTouch(TouchPhase::Began, 1, 52, 48);
    // Queueing alone calls no listener; touches wait for the next frame.
    EXPECT_TRUE(log.empty());
    e.advanceFrames(1);
    e.input.queueTouch(TouchPhase::Ended, 1, 52, 48);
    e.advanceFrames(1);
    EXPECT_EQ(log, (Log{"began@1", "ended@2"}));
}

TEST(Engine, UnknownScenesGoToTheMenuAndFadesRunOnTheEngineTimers) {
    struct Probe : Scene {
        Log* log;
        std::string name;
        Probe(Log* l, std::string n) : log(l), name(std::move(n)) {}
        // Logs both phases apart, so the test can tell a scene about to appear from one that has
        // finished appearing.
        void show(ScenePhase phase) override { log->push_back(name + (phase == ScenePhase::Will ? " will" : " did")); }
    };
    Engine e;
    Log log;
    for (std::string name : {"menu", "info"})
        e.scenes.define(name, [&log, name] { return std::make_shared<Probe>(&log, name); });
    e.scenes.setFallback("menu");

    testsupport::expectLogLine("no scene named \"no such scene\"; going to \"menu\"");
    e.scenes.gotoScene("no such scene");
    EXPECT_EQ(e.scenes.current(), "menu");

    e.scenes.gotoScene("info", {.fade = true, .timeMs = 400});
    // 400 ms is 24 frames, and this stops after 23. The new scene has been announced by then, but
    // its second phase must wait for the last frame.
    e.advanceMs(400 - 1000.0 / 60);
    EXPECT_EQ(log, (Log{"menu will", "menu did", "info will"}));
    e.advanceFrames(1);
    EXPECT_EQ(e.scenes.current(), "info");
    EXPECT_EQ(log.back(), "info did");
}

TEST(Engine, AudioFollowsFrameTime) {
    Engine e;
    e.audio.setDuration("beep.wav", 100);
    e.audio.play(1, "beep.wav");
    // 3 frames put the clock at 50 ms, inside the sound's 100 ms, and the next 6 take it to 150,
    // past the end.
    e.advanceMs(50);
    EXPECT_EQ(e.audio.state(1), ChannelState::Playing);
    e.advanceMs(100);
    EXPECT_EQ(e.audio.state(1), ChannelState::Free);
}

TEST(Engine, SoundsRequestedByTimersAreLoggedAtTheirFrameTime) {
    Engine e;
    e.timers.after(100, [&] { e.audio.play(2, "beep.wav"); });
    // The sixth frame is at 100 ms, when the timer is due. The audio clock must be moved before
    // timers run, or the request would be stamped with the previous frame's 83.33 ms.
    e.advanceFrames(6);
    ASSERT_FALSE(e.audio.log().empty());
    EXPECT_DOUBLE_EQ(e.audio.log().back().timeMs, 100);
}

}  // namespace
}  // namespace vx
