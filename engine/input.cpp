/*
 * Queues touches and keys as they arrive and hands them to listeners when the frame dispatches the
 * queue. Listeners live in one slot map, and separate id lists keep the order in which they are
 * called. A touch that begins is recorded with its start and the objects under it; later phases
 * find that record, go to its focus object or to what lies under the point, and the last phase
 * erases it and may add a tap. Handlers may change listeners, focus and the display while they
 * run, so the code works on copies and looks things up again after calling them.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>
#include <variant>

#include "engine/hit_test.h"
#include "engine/log.h"

namespace vx {

const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "unknown";
}

namespace {

constexpr float kTapSlop = 10;

// Held by shared_ptr so a handler that removes itself finishes running first.
template <class Event>
using Handler = std::shared_ptr<const std::function<bool(const Event&)>>;

using TouchObserver = std::shared_ptr<const std::function<void(const TouchEvent&)>>;

struct Listener {
    ObjectId object;  // empty for key listeners and touch observers
    // The alternative held tells what the listener is for: touch and tap listeners of an object
    // share one id list and are told apart by this type.
    std::variant<Handler<TouchEvent>, Handler<TapEvent>, Handler<KeyEvent>, TouchObserver> handler;
};

struct ActiveTouch {
    float xStart, yStart;
    float x, y;  // where it was last seen
    ObjectId focus;
    // Kept for the tap test at the end: an object that slid under the finger later is not in it.
    std::vector<ObjectId> hitAtBegan;
};

struct QueuedTouch {
    TouchPhase phase;
    int id;
    float x, y;
};
struct QueuedCancelAll {};
using Queued = std::variant<QueuedTouch, KeyEvent, QueuedCancelAll>;

}  // namespace

struct Input::Impl {
    explicit Impl(Display& d) : display(d) {}

    Display& display;
    SlotMap<ListenerTag, Listener> listeners;
    // An entry exists only while its object has listeners, and each listener with an object has
    // its id here; remove() relies on that when it uses the lookup unchecked.
    std::unordered_map<ObjectId, std::vector<ListenerId>> byObject;  // registration order
    std::vector<ListenerId> keyListeners;                            // registration order
    std::vector<ListenerId> touchObservers;                          // registration order
    std::map<int, ActiveTouch> touches;
    std::vector<Queued> queue;

    template <class Event>
    ListenerId add(ObjectId object, std::function<bool(const Event&)> fn, const char* what) {
        if (!fn) {
            logf("input", "empty %s listener ignored", what);
            return {};
        }
        if (object && !display.exists(object)) {
            logf("input", "%s listener on a removed object ignored", what);
            return {};
        }
        Handler<Event> handler = std::make_shared<const std::function<bool(const Event&)>>(std::move(fn));
        ListenerId id = listeners.insert(Listener{object, std::move(handler)});
        (object ? byObject[object] : keyListeners).push_back(id);
        return id;
    }

    void remove(ListenerId id) {
        // An id whose listener already went, by hand or with its object, resolves to nothing here,
        // so removing twice is harmless.
        const Listener* l = listeners.get(id);
        if (!l) return;
        if (l->object) {
            auto it = byObject.find(l->object);
            std::erase(it->second, id);
            if (it->second.empty()) byObject.erase(it);
        } else {
            // Key listeners and touch observers both have an empty object, so the id is sought in
            // both lists; it is in just one.
            std::erase(keyListeners, id);
            std::erase(touchObservers, id);
        }
        listeners.erase(id);
    }

    void objectRemoved(ObjectId object) {
        if (auto it = byObject.find(object); it != byObject.end()) {
            for (ListenerId id : it->second) listeners.erase(id);
            byObject.erase(it);
        }
        // Without its focus object the touch goes on, and its next events are hit-tested again.
        for (auto& [id, touch] : touches)
            if (touch.focus == object) touch.focus = {};
    }

    // Calls the listeners of one kind in `ids` in order until one claims the
    // event. The ids are a copy: a listener may add or remove listeners, and
    // one removed on the way is skipped.
    template <class Event>
    bool callUntilClaimed(std::vector<ListenerId> ids, const Event& event) {
        for (ListenerId id : ids) {
            const Listener* l = listeners.get(id);
            if (!l) continue;
            const auto* handler = std::get_if<Handler<Event>>(&l->handler);
            // A listener of another kind on the same object, such as a tap listener during a touch
            // event, is passed over without claiming anything.
            if (!handler) continue;
            Handler<Event> keep = *handler;
            if ((*keep)(event)) return true;
        }
        return false;
    }

    template <class Event>
    bool deliverTo(ObjectId object, Event event) {
        auto it = byObject.find(object);
        if (it == byObject.end()) return false;
        // `event` is this call's own copy, so the target set here does not leak to the next object
        // tried or to the observers.
        event.target = object;
        return callUntilClaimed(it->second, event);
    }

    // Topmost first, down through the objects under the point until one claims it.
    template <class Event>
    void deliverThrough(const std::vector<ObjectId>& objects, const Event& event) {
        for (ObjectId object : objects)
            if (deliverTo(object, event)) return;
    }

    ListenerId observe(std::function<void(const TouchEvent&)> fn) {
        if (!fn) {
            logf("input", "empty touch observer ignored");
            return {};
        }
        ListenerId id = listeners.insert(
            Listener{{}, std::make_shared<const std::function<void(const TouchEvent&)>>(std::move(fn))});
        touchObservers.push_back(id);
        return id;
    }

    void notifyObservers(const TouchEvent& event) {
        // A copy, as an observer may add or remove others: one added now first hears the next
        // event, one removed now is skipped.
        std::vector<ListenerId> ids = touchObservers;
        for (ListenerId id : ids) {
            const Listener* l = listeners.get(id);
            if (!l) continue;
            TouchObserver keep = std::get<TouchObserver>(l->handler);
            (*keep)(event);
        }
    }

    void began(int id, float x, float y, bool multitouch) {
        // With multitouch off, a second finger is ignored while the first is down. No record is
        // made for it, so continued() drops its later events too. The same id beginning again is
        // let through and starts its record afresh.
        if (!multitouch && !touches.empty() && !touches.contains(id)) return;
        std::vector<ObjectId> hits = objectsAt(display, x, y);
        // Recorded before any listener runs, so a "began" handler can already call setFocus for
        // this touch.
        touches[id] = ActiveTouch{x, y, x, y, {}, hits};
        const TouchEvent event{TouchPhase::Began, id, x, y, x, y, {}};
        deliverThrough(hits, event);
        notifyObservers(event);
    }

    void continued(TouchPhase phase, int id, float x, float y) {
        auto it = touches.find(id);
        if (it == touches.end()) return;  // never began, or ignored while multitouch is off
        // Stored before delivery, so cancelAll() can end the touch at the place it was last seen.
        it->second.x = x, it->second.y = y;
        const TouchEvent event{phase, id, x, y, it->second.xStart, it->second.yStart, {}};
        // A live focus object gets the event alone, and nothing below it is tried even if it
        // returns false. An empty focus or one whose object is gone falls back to a hit test at
        // the current point.
        if (display.exists(it->second.focus))
            deliverTo(it->second.focus, event);
        else
            deliverThrough(objectsAt(display, x, y), event);
        notifyObservers(event);
        if (phase == TouchPhase::Moved) return;

        // Handlers may have moved things, so the touch is looked up again.
        it = touches.find(id);
        if (it == touches.end()) return;
        // Taken out of the map before the tap goes out: for tap handlers the touch is no longer
        // down, and setFocus on it is refused.
        ActiveTouch touch = std::move(it->second);
        touches.erase(it);
        // A cancelled touch ends here without a tap, however little it moved.
        if (phase == TouchPhase::Ended) tap(touch, x, y);
    }

    void tap(const ActiveTouch& touch, float x, float y) {
        // Only start and end count, not the path between: an end 6 across and 8 down is exactly 10
        // away and still taps.
        if (std::hypot(x - touch.xStart, y - touch.yStart) > kTapSlop) return;
        // Hit-tested again, since the listeners of "ended" may have moved or removed objects. The
        // order is that of the end point, and objects not also under the start are dropped.
        std::vector<ObjectId> targets = objectsAt(display, x, y);
        std::erase_if(targets, [&](ObjectId o) {
            return std::find(touch.hitAtBegan.begin(), touch.hitAtBegan.end(), o) == touch.hitAtBegan.end();
        });
        deliverThrough(targets, TapEvent{x, y, {}});
    }

    void cancelAll() {
        std::vector<int> ids;
        // The ids are collected first because continued() erases from the map being walked.
        for (const auto& [id, touch] : touches) ids.push_back(id);
        for (int id : ids) {
            auto it = touches.find(id);
            if (it != touches.end()) continued(TouchPhase::Cancelled, id, it->second.x, it->second.y);
        }
    }

    void dispatch(const Queued& event, bool multitouch) {
        if (const auto* t = std::get_if<QueuedTouch>(&event)) {
            if (t->phase == TouchPhase::Began)
                began(t->id, t->x, t->y, multitouch);
            else
                continued(t->phase, t->id, t->x, t->y);
        } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
            callUntilClaimed(keyListeners, *key);
        } else {
            cancelAll();
        }
    }
};

// The removal callback holds a bare pointer to the Impl. `removals_` is declared after `impl_` and
// so is destroyed before it; swapping the two would let the callback outlive what it points to.
Input::Input(Display& display)
    : impl_(std::make_unique<Impl>(display)),
      removals_(display.observeRemovals([impl = impl_.get()](ObjectId object) { impl->objectRemoved(object); })) {}

// Defined here, where Impl is complete, as the unique_ptr needs the full type to delete it.
Input::~Input() = default;

Subscription Input::subscribeTouch(ObjectId object, std::function<bool(const TouchEvent&)> fn) {
    return held(onTouch(object, std::move(fn)));
}

Subscription Input::subscribeTap(ObjectId object, std::function<bool(const TapEvent&)> fn) {
    return held(onTap(object, std::move(fn)));
}

Subscription Input::subscribeKey(std::function<bool(const KeyEvent&)> fn) { return held(onKey(std::move(fn))); }

Subscription Input::subscribeAnyTouch(std::function<void(const TouchEvent&)> fn) {
    return held(onAnyTouch(std::move(fn)));
}

Subscription Input::held(ListenerId id) {
    // The callback holds `this`, so it relies on the Input staying at its address. If the listener
    // was refused, `id` is empty.
    return subscriptions_.make([this, id] { remove(id); });
}

ListenerId Input::onTouch(ObjectId object, std::function<bool(const TouchEvent&)> fn) {
    if (!object) {
        logf("input", "touch listener needs an object");
        return {};
    }
    return impl_->add(object, std::move(fn), "touch");
}

ListenerId Input::onTap(ObjectId object, std::function<bool(const TapEvent&)> fn) {
    if (!object) {
        logf("input", "tap listener needs an object");
        return {};
    }
    return impl_->add(object, std::move(fn), "tap");
}

ListenerId Input::onKey(std::function<bool(const KeyEvent&)> fn) {
    return impl_->add(ObjectId{}, std::move(fn), "key");
}

ListenerId Input::onAnyTouch(std::function<void(const TouchEvent&)> fn) { return impl_->observe(std::move(fn)); }

void Input::remove(ListenerId id) { impl_->remove(id); }

void Input::setFocus(int touchId, ObjectId object) {
    auto it = impl_->touches.find(touchId);
    // Touches become known when their "began" is dispatched, not when it is queued, so focus
    // cannot be set in between.
    if (it == impl_->touches.end()) {
        logf("input", "touch %d is not down; focus ignored", touchId);
        return;
    }
    // The object is not checked here; continued() checks that it exists at each event.
    it->second.focus = object;
}

void Input::releaseFocus(int touchId) {
    auto it = impl_->touches.find(touchId);
    if (it != impl_->touches.end()) it->second.focus = {};
}

void Input::queueTouch(TouchPhase phase, int id, float x, float y) {
    impl_->queue.push_back(QueuedTouch{phase, id, x, y});
}

void Input::queueKey(bool down, const std::string& name) { impl_->queue.push_back(KeyEvent{down, name}); }

void Input::queueCancelAll() { impl_->queue.push_back(QueuedCancelAll{}); }

void Input::dispatchQueued() {
    // Events queued by the handlers themselves wait for the next frame.
    std::vector<Queued> events;
    // Swapping leaves the member queue empty before any handler runs, so a handler can queue
    // events without disturbing this loop.
    events.swap(impl_->queue);
    // The multitouch setting is read for each event, so a handler that changes it affects the rest
    // of this batch.
    for (const Queued& event : events) impl_->dispatch(event, multitouch_);
}

ObjectId Input::hitTest(float x, float y) const {
    // Answers from the display as it stands now, without waiting for queued events.
    std::vector<ObjectId> hits = objectsAt(impl_->display, x, y);
    return hits.empty() ? ObjectId{} : hits.front();
}

std::vector<ObjectId> Input::hitTestAll(float x, float y) const { return objectsAt(impl_->display, x, y); }

}  // namespace vx
