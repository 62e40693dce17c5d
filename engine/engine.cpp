#include "engine/engine.h"

#include <cmath>

namespace vx {

Engine::Engine(std::unique_ptr<StorageBackend> storageBackend)
    : tweens(display), input(display), physics(display), scenes(timers), storage(std::move(storageBackend)) {}

ListenerId Engine::onFrame(std::function<void()> fn) {
    ListenerId id = frameListeners_.insert(std::make_shared<const std::function<void()>>(std::move(fn)));
    frameOrder_.push_back(id);
    return id;
}

void Engine::removeFrameListener(ListenerId id) { frameListeners_.erase(id); }

Subscription Engine::subscribeFrame(std::function<void()> fn) {
    return subscriptions_.make([this, id = onFrame(std::move(fn))] { removeFrameListener(id); });
}

void Engine::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

void Engine::advanceMs(double ms) {
    const double frames = framesIn(ms);
    for (double i = 0; i < frames; ++i) step();
}

double Engine::framesIn(double ms) {
    // Tolerates rounding in ms computed from frame times (1000 / 60 * n).
    return std::ceil(ms * kFramesPerSecond / 1000.0 - 1e-9);
}

void Engine::step() {
    ++frame_;
    const std::uint64_t renewalsBefore = physics.renewals();
    const double now = timeMs();
    // Code run by input handlers sees this frame's time too.
    timers.setNow(now);
    tweens.setNow(now);
    // Audio moves first so sounds that ended by now free their channels and
    // requests made during this frame are logged at this frame's time.
    audio.update(now);

    input.dispatchQueued();
    timers.runDue(now);
    tweens.update(now);

    // Listeners added now wait for the next frame; removed ones stop at once.
    const std::size_t listening = frameOrder_.size();
    for (std::size_t i = 0; i < listening; ++i) {
        const auto* fn = frameListeners_.get(frameOrder_[i]);
        if (!fn) continue;
        const std::shared_ptr<const std::function<void()>> run = *fn;  // a listener added by it may move the slots
        (*run)();
    }
    std::erase_if(frameOrder_, [this](ListenerId id) { return !frameListeners_.contains(id); });

    // A world renewed during this frame (a floor shown by a timer) takes its
    // first step in the next one, just as a world renewed between frames does:
    // either way the first step comes after the first input since the renewal.
    if (physics.renewals() == renewalsBefore) physics.step();  // with the removals deferred during it
}

}  // namespace vx
