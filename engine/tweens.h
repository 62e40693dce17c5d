// Tweens of x, y, xScale, yScale, alpha and fill colour. A tween starts from
// the value shown when it starts (after its delay). A newer tween of a property
// takes that property over from an older running tween of the same object (the
// older one keeps its timing and completion). Removing the object ends its
// tweens without calling their completions.
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/color.h"
#include "engine/display.h"
#include "engine/handle.h"

namespace vx {

enum class Ease { Linear, InCubic };

// Initialised members, so `{.x = 10}` leaves the rest unset without a warning.
struct TweenTarget {
    std::optional<float> x{}, y{}, xScale{}, yScale{}, alpha{};
    std::optional<Color> fill{};
};

class Tweens {
public:
    explicit Tweens(Display& display);
    ~Tweens();

    TweenId to(ObjectId object, TweenTarget target, double durationMs, Ease ease = Ease::Linear,
               std::function<void()> onComplete = {}, double delayMs = 0);
    void cancel(TweenId id);          // no completion
    void cancelAll(ObjectId object);  // no completions
    bool running(TweenId id) const;
    std::size_t runningCount() const;

    // Engine use.
    void setNow(double nowMs) { now_ = nowMs; }
    void update(double nowMs);

private:
    struct Impl;
    Display& display_;
    double now_ = 0;
    std::unique_ptr<Impl> impl_;
    Subscription removals_;
};

}  // namespace vx
