#include "engine/subscription.h"

#include <utility>

namespace vx {

Subscription::Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        end_ = std::exchange(other.end_, nullptr);
    }
    return *this;
}

void Subscription::reset() {
    // Emptied before it runs: ending may reach code that resets this again.
    if (std::function<void()> end = std::exchange(end_, nullptr)) end();
}

Subscription SubscriptionSource::make(std::function<void()> end) const {
    return Subscription([alive = std::weak_ptr<const bool>(alive_), end = std::move(end)] {
        if (!alive.expired()) end();
    });
}

}  // namespace vx
