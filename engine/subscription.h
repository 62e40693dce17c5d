// Lifetimes of callbacks. A Subscription holds one timer, listener or observer
// and ends it when it is destroyed, reset or overwritten, so a callback that
// captures its owner can never run after the owner is gone: make the
// subscription a member of the object whose `this` the callback uses.
// Ending something that already fired or ended does nothing, and a
// subscription that outlives the engine part it came from ends as a no-op.
// A callback that changes the scene may see its own scene unloaded before it
// returns: after the change it touches only locals and its captures.
#pragma once
#include <functional>
#include <memory>

namespace vx {

class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Ends the subscription now; an empty one stays empty.
    void reset();
    explicit operator bool() const { return static_cast<bool>(end_); }

private:
    friend class SubscriptionSource;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}

    std::function<void()> end_;
};

// Kept by each engine part that hands out subscriptions. Declare it after the
// storage its subscriptions end things in: it goes first, so nothing ends
// into storage that is being torn down.
class SubscriptionSource {
public:
    SubscriptionSource() = default;
    SubscriptionSource(const SubscriptionSource&) = delete;
    SubscriptionSource& operator=(const SubscriptionSource&) = delete;

    Subscription make(std::function<void()> end) const;

private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace vx
