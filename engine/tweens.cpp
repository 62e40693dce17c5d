#include "engine/tweens.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/log.h"
#include "engine/slot_map.h"

namespace vx {

namespace {

constexpr double kEpsilonMs = 1e-6;

// Every tweenable property: the member in a target and the member it drives.
template <class Fn>
void forEachProperty(Fn&& fn) {
    fn(&TweenTarget::x, &DisplayObject::x);
    fn(&TweenTarget::y, &DisplayObject::y);
    fn(&TweenTarget::xScale, &DisplayObject::xScale);
    fn(&TweenTarget::yScale, &DisplayObject::yScale);
    fn(&TweenTarget::alpha, &DisplayObject::alpha);
    fn(&TweenTarget::fill, &DisplayObject::fill);
}

float lerp(float from, float to, float t) { return from + (to - from) * t; }
Color lerp(const Color& from, const Color& to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

float eased(Ease ease, double t) { return static_cast<float>(ease == Ease::InCubic ? t * t * t : t); }

}  // namespace

struct Tweens::Impl {
    struct Tween {
        ObjectId object;
        TweenTarget target;  // only the properties this tween still owns
        TweenTarget from;    // captured when it starts
        double startMs, durationMs;
        Ease ease;
        std::function<void()> onComplete;
        std::uint64_t order;  // creation order: newer tweens win a property
        bool started = false;
        bool movesObject = false;  // x or y among its properties when made
    };

    void start(TweenId id, DisplayObject& object, double nowMs);
    void endAll(ObjectId object);

    SlotMap<TweenTag, Tween> tweens;
    // In creation order, the order they update in; ended ones stay until the
    // next update has run.
    std::vector<TweenId> byOrder;
    std::uint64_t nextOrder = 0;
};

void Tweens::Impl::start(TweenId id, DisplayObject& object, double nowMs) {
    Tween& t = *tweens.get(id);
    t.started = true;
    // A property an older tween still animates starts from what that tween shows
    // now: taking over in the frame where the older one ends starts from its end,
    // not from the value drawn in the frame before.
    auto shownAt = [nowMs](const Tween& older, auto targetMember) {
        const double progress = older.durationMs <= 0 ? 1 : (nowMs - older.startMs) / older.durationMs;
        return lerp(*(older.from.*targetMember), *(older.target.*targetMember),
                    eased(older.ease, std::clamp(progress, 0.0, 1.0)));
    };
    forEachProperty([&](auto targetMember, auto objectMember) {
        if (!(t.target.*targetMember)) return;
        tweens.forEach([&](TweenId otherId, const Tween& other) {
            if (otherId != id && other.object == t.object && other.started && other.target.*targetMember)
                object.*objectMember = shownAt(other, targetMember);
        });
        t.from.*targetMember = object.*objectMember;
    });
    // Property ownership goes to the newest tween that has started.
    tweens.forEach([&](TweenId otherId, Tween& other) {
        if (otherId == id || other.object != t.object) return;
        Tween& loser = other.order < t.order ? other : t;
        const Tween& winner = other.order < t.order ? t : other;
        if (!winner.started) return;
        forEachProperty([&](auto targetMember, auto) {
            if (winner.target.*targetMember) (loser.target.*targetMember).reset();
        });
    });
}

void Tweens::Impl::endAll(ObjectId object) {
    std::vector<TweenId> ended;
    tweens.forEach([&](TweenId id, const Tween& t) {
        if (t.object == object) ended.push_back(id);
    });
    for (TweenId id : ended) tweens.erase(id);
}

Tweens::Tweens(Display& display)
    : display_(display),
      impl_(std::make_unique<Impl>()),
      removals_(display_.observeRemovals([impl = impl_.get()](ObjectId id) { impl->endAll(id); })) {}

Tweens::~Tweens() = default;

TweenId Tweens::to(ObjectId object, TweenTarget target, double durationMs, Ease ease, std::function<void()> onComplete,
                   double delayMs) {
    const bool movesObject = target.x || target.y;
    DisplayObject* o = movesObject ? display_.get(object) : display_.getUnnoted(object);
    if (!o) {
        logf("tweens", "the object is gone; no tween started");
        return {};
    }
    delayMs = std::max(delayMs, 0.0);
    TweenId id = impl_->tweens.insert(Impl::Tween{object,
                                                  target,
                                                  {},
                                                  now_ + delayMs,
                                                  std::max(durationMs, 0.0),
                                                  ease,
                                                  std::move(onComplete),
                                                  impl_->nextOrder++,
                                                  false,
                                                  movesObject});
    impl_->byOrder.push_back(id);
    if (delayMs == 0) impl_->start(id, *o, now_);
    return id;
}

void Tweens::cancel(TweenId id) { impl_->tweens.erase(id); }
void Tweens::cancelAll(ObjectId object) { impl_->endAll(object); }
bool Tweens::running(TweenId id) const { return impl_->tweens.contains(id); }
std::size_t Tweens::runningCount() const { return impl_->tweens.size(); }

void Tweens::update(double nowMs) {
    now_ = nowMs;
    std::vector<TweenId>& order = impl_->byOrder;
    bool anyEnded = false;  // cancelled since the last update, or ended in this one
    // Tweens started by a completion wait for the next frame.
    const std::size_t updating = order.size();
    for (std::size_t i = 0; i < updating; ++i) {
        const TweenId id = order[i];
        // Re-fetched every time: a completion may have removed objects or tweens.
        Impl::Tween* t = impl_->tweens.get(id);
        if (!t) {
            anyEnded = true;
            continue;
        }
        // Only a tween of the place needs the physics told of its object.
        DisplayObject* object = t->movesObject ? display_.get(t->object) : display_.getUnnoted(t->object);
        if (!object) {
            impl_->tweens.erase(id);
            anyEnded = true;
            continue;
        }
        if (!t->started) {
            if (nowMs + kEpsilonMs < t->startMs) continue;
            impl_->start(id, *object, nowMs);
        }
        if (nowMs + kEpsilonMs < t->startMs + t->durationMs) {
            const float k = eased(t->ease, (nowMs - t->startMs) / t->durationMs);
            forEachProperty([&](auto targetMember, auto objectMember) {
                if (const auto& to = t->target.*targetMember)
                    object->*objectMember = lerp(*(t->from.*targetMember), *to, k);
            });
            continue;
        }
        forEachProperty([&](auto targetMember, auto objectMember) {
            if (const auto& to = t->target.*targetMember) object->*objectMember = *to;
        });
        std::function<void()> onComplete = std::move(t->onComplete);
        impl_->tweens.erase(id);
        anyEnded = true;
        if (onComplete) onComplete();
    }
    if (anyEnded) std::erase_if(order, [this](TweenId id) { return !impl_->tweens.contains(id); });
}

}  // namespace vx
