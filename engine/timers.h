// Timers on game time. A timer of T ms fires on the first frame whose time is
// at or past its due time; repeating timers are rescheduled from their due
// time, so they never drift. Cancelling a fired, cancelled or empty handle does
// nothing.
#pragma once
#include <functional>

#include "engine/handle.h"
#include "engine/slot_map.h"
#include "engine/subscription.h"

namespace vx {

class Timers {
public:
    static constexpr int kForever = 0;

    // Fires `fn` `iterations` times (kForever = until cancelled), every `delayMs`.
    // Nothing ends such a timer with its owner, so its callback captures no
    // `this`: only values, handles and the engine's parts, which are safe to use
    // for as long as timers run. A callback that needs its owner is held with
    // subscribeAfter, as a member of that owner.
    TimerId after(double delayMs, std::function<void()> fn, int iterations = 1);
    // The same, held: the timer is cancelled when the subscription ends.
    [[nodiscard]] Subscription subscribeAfter(double delayMs, std::function<void()> fn, int iterations = 1);
    void cancel(TimerId id);
    bool pending(TimerId id) const { return timers_.contains(id); }
    std::size_t pendingCount() const { return timers_.size(); }

    // Engine use: the current time, and running every timer that is due at it.
    void setNow(double nowMs) { now_ = nowMs; }
    void runDue(double nowMs);

private:
    struct Timer {
        double dueMs;
        double periodMs;
        int remaining;        // kForever = no limit
        std::uint64_t order;  // creation order breaks ties between equal due times
        std::function<void()> fn;
    };
    SlotMap<TimerTag, Timer> timers_;
    double now_ = 0;
    std::uint64_t nextOrder_ = 0;
    SubscriptionSource subscriptions_;
};

}  // namespace vx
