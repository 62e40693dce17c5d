// Touches, taps and keys. Events are queued by the backend (or a test) and
// dispatched at the start of the next frame. Only objects on the display stage
// outside filter content groups are hit-tested, topmost first; a listener that
// returns false lets the event fall through to the next object below.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/handle.h"
#include "engine/slot_map.h"

namespace vx {

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* phaseName(TouchPhase phase);

struct TouchEvent {
    TouchPhase phase;
    int id;      // the touch (finger) id
    float x, y;  // logical units
    float xStart, yStart;
    ObjectId target;
};

struct TapEvent {
    float x, y;
    ObjectId target;
};

struct KeyEvent {
    bool down;         // false = up
    std::string name;  // "left", "right", "a", "d", "escape", "back", ...
};

class Input {
public:
    explicit Input(Display& display);
    ~Input();

    ListenerId onTouch(ObjectId object, std::function<bool(const TouchEvent&)> fn);
    ListenerId onTap(ObjectId object, std::function<bool(const TapEvent&)> fn);
    ListenerId onKey(std::function<bool(const KeyEvent&)> fn);
    // Sees every touch event wherever it lands, after the objects under it.
    ListenerId onAnyTouch(std::function<void(const TouchEvent&)> fn);
    void remove(ListenerId id);  // stale handles do nothing
    // The same, held: the listener is removed when the subscription ends.
    [[nodiscard]] Subscription subscribeTouch(ObjectId object, std::function<bool(const TouchEvent&)> fn);
    [[nodiscard]] Subscription subscribeTap(ObjectId object, std::function<bool(const TapEvent&)> fn);
    [[nodiscard]] Subscription subscribeKey(std::function<bool(const KeyEvent&)> fn);
    [[nodiscard]] Subscription subscribeAnyTouch(std::function<void(const TouchEvent&)> fn);

    // A touch with focus goes only to its focus object until it ends; an empty
    // object releases it. Only a touch that is down can take focus.
    void setFocus(int touchId, ObjectId object);
    void releaseFocus(int touchId);

    void setMultitouch(bool on) { multitouch_ = on; }
    bool multitouch() const { return multitouch_; }

    // Queued; dispatched at the start of the next frame. A tap is a touch that
    // ends within 10 units of where it began, on an object hit at both ends.
    void queueTouch(TouchPhase phase, int id, float x, float y);
    void queueKey(bool down, const std::string& name);
    // Ends every active touch with "cancelled" (focus loss).
    void queueCancelAll();

    // Engine use.
    void dispatchQueued();
    ObjectId hitTest(float x, float y) const;                  // topmost hit-testable object, or {}
    std::vector<ObjectId> hitTestAll(float x, float y) const;  // topmost first

private:
    struct Impl;
    Subscription held(ListenerId id);
    std::unique_ptr<Impl> impl_;
    Subscription removals_;
    SubscriptionSource subscriptions_;
    bool multitouch_ = false;
};

}  // namespace vx
