// The engine: every platform concept behind one object, advanced frame by
// frame at 60 frames per second. Order within a frame: queued input, due
// timers, tweens, per-frame listeners, one physics step (none in a frame that
// renewed the world), deferred removals.
// Tests and backends drive it the same way.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/platform.h"
#include "engine/scenes.h"
#include "engine/storage.h"
#include "engine/subscription.h"
#include "engine/timers.h"
#include "engine/tweens.h"
#include "engine/viewport.h"

namespace vx {

class Engine {
public:
    static constexpr int kFramesPerSecond = 60;

    // Saves go to the disk unless another backend is given (memory, for runs
    // whose saves need outlive nothing).
    explicit Engine(std::unique_ptr<StorageBackend> storageBackend = diskStorage());
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Display display;
    Timers timers;
    Tweens tweens;
    Input input;
    Physics physics;
    Scenes scenes;
    Audio audio;
    Storage storage;
    Platform platform;
    Viewport viewport;

    ListenerId onFrame(std::function<void()> fn);
    void removeFrameListener(ListenerId id);
    // The same, held: the listener is removed when the subscription ends.
    [[nodiscard]] Subscription subscribeFrame(std::function<void()> fn);

    void advanceFrames(int frames = 1);
    void advanceMs(double ms);  // whole frames: framesIn(ms)
    // The frames advanceMs(ms) advances: ceil(ms * 60 / 1000).
    static double framesIn(double ms);

    std::uint64_t frame() const { return frame_; }
    double timeMs() const { return frameTimeMs(frame_); }
    static double frameTimeMs(std::uint64_t frame) { return double(frame) * 1000.0 / kFramesPerSecond; }

private:
    void step();

    // Shared, so a listener that removes itself runs to its end, and calling
    // one copies no function.
    SlotMap<ListenerTag, std::shared_ptr<const std::function<void()>>> frameListeners_;
    std::vector<ListenerId> frameOrder_;  // removed ones stay until the frame's listeners have run
    std::uint64_t frame_ = 0;
    SubscriptionSource subscriptions_;
};

}  // namespace vx
