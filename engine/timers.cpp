#include "engine/timers.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include "engine/log.h"

namespace vx {

namespace {
// Frame times are thirds of a millisecond; this keeps 300 ms due on frame 18.
constexpr double kEpsilonMs = 1e-6;
}  // namespace

TimerId Timers::after(double delayMs, std::function<void()> fn, int iterations) {
    if (!fn) {
        logf("timers", "a timer needs a function; none started");
        return {};
    }
    if (iterations < 0) {
        logf("timers", "%d iterations makes no sense; firing once", iterations);
        iterations = 1;
    }
    if (delayMs < 0) delayMs = 0;
    return timers_.insert(Timer{now_ + delayMs, delayMs, iterations, nextOrder_++, std::move(fn)});
}

Subscription Timers::subscribeAfter(double delayMs, std::function<void()> fn, int iterations) {
    return subscriptions_.make([this, id = after(delayMs, std::move(fn), iterations)] { cancel(id); });
}

void Timers::cancel(TimerId id) { timers_.erase(id); }

void Timers::runDue(double nowMs) {
    now_ = nowMs;
    // Only timers due before the first callback runs: one created by a callback
    // waits for a later frame, and each timer fires at most once per frame.
    struct Due {
        double dueMs;
        std::uint64_t order;
        TimerId id;
    };
    std::vector<Due> due;
    timers_.forEach([&](TimerId id, const Timer& t) {
        if (t.dueMs <= nowMs + kEpsilonMs) due.push_back({t.dueMs, t.order, id});
    });
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return std::tie(a.dueMs, a.order) < std::tie(b.dueMs, b.order); });

    for (const Due& d : due) {
        const TimerId id = d.id;
        Timer* t = timers_.get(id);
        if (!t) continue;  // cancelled by an earlier callback
        // The callback may create timers (moving the slots) or cancel this one,
        // so it runs from a local and the timer is settled before it runs.
        std::function<void()> fn = std::move(t->fn);
        const bool last = t->remaining == 1;
        if (last) {
            timers_.erase(id);
        } else {
            if (t->remaining != kForever) --t->remaining;
            t->dueMs += t->periodMs;
        }
        fn();
        if (!last)
            if (Timer* again = timers_.get(id)) again->fn = std::move(fn);
    }
}

}  // namespace vx
