/*
 * Fills one engine with the benchmark bodies, looping tweens, repeating timers and filler
 * rectangles, then advances it a frame at a time. The callbacks set up in the constructor capture
 * the Impl's address, so it must not move while the engine runs. The census asks the engine for
 * its own counts.
 */
#include "engine_frame.h"

#include "bench_world.h"
#include "engine/engine.h"
#include "our_world.h"

namespace bench {
namespace {

constexpr int kTweens = 20, kTimers = 10, kDisplayObjects = 200;

}  // namespace

struct EngineFrame::Impl {
    vx::Engine engine;
    long frames = 0;
    long timerRuns = 0;

    Impl() {
        engine.physics.setGravity(0, kGravity);
        engine.physics.start();
        vx::ObjectId content = engine.display.newGroup();
        vx::ObjectId player = addBenchBodies(engine.display, engine.physics, content);
        engine.onFrame([this, player] {
            // The id is looked up anew each frame, and the frame count advances only when the
            // player is found.
            if (vx::DisplayObject* o = engine.display.get(player)) o->x += sidewaysStep(frames++);
        });
        for (int i = 0; i < kTweens; ++i) pulse(engine.display.newRect(content, 20.f + i * 14, 460, 10, 10), i);
        // Periods run from 100 to 550 ms, which spreads the callbacks over different frames.
        for (int i = 0; i < kTimers; ++i)
            engine.timers.after(
                100 + 50 * i, [this] { ++timerRuns; }, vx::Timers::kForever);
        // Everything but the stage and the content group counts.
        while (engine.display.objectCount() < kDisplayObjects + 2)
            engine.display.newRect(content, float(engine.display.objectCount() % 300), 470, 4, 4);
    }

    // Fades in and out for ever, so the tween count never drops.
    void pulse(vx::ObjectId object, int i) {
        // The 0.5 threshold tells the two ends apart, so each run heads for the other one.
        float alpha = engine.display.get(object)->alpha < 0.5f ? 1.f : 0.2f;
        engine.tweens.to(object, {.alpha = alpha, .fill = vx::Color{1, float(i) / kTweens, 0, 1}}, 1000 + 100 * i,
                         vx::Ease::InCubic, [this, object, i] { pulse(object, i); });
    }
};

EngineFrame::EngineFrame() : impl_(std::make_unique<Impl>()) {}
EngineFrame::~EngineFrame() = default;

void EngineFrame::frame() { impl_->engine.advanceFrames(1); }

EngineFrame::Census EngineFrame::census() const {
    const vx::Engine& e = impl_->engine;
    return {e.physics.bodyCount(), e.tweens.runningCount(), e.timers.pendingCount(), e.display.objectCount() - 2};
}

}  // namespace bench
