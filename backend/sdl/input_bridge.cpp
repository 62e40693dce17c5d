/*
 * Translates SDL mouse, finger, key and focus events into calls on the engine's input queue.
 * handle() picks the case, and the press and finger state kept between events decides whether a
 * move or release belongs to a touch that began here. Pointer positions are first brought to
 * drawable pixels, then touch() maps them into logical units.
 */
#include "backend/sdl/input_bridge.h"

#include "backend/sdl/key_names.h"

namespace vx::sdl {

void InputBridge::setPointScale(float pixelsPerPointX, float pixelsPerPointY) {
    pointScaleX_ = pixelsPerPointX;
    pointScaleY_ = pixelsPerPointY;
}

void InputBridge::touch(TouchPhase phase, int id, float px, float py) {
    const Vec2 at = viewport_.toLogical({px, py});
    input_.queueTouch(phase, id, at.x, at.y);
}

// A finger seen for the first time takes the next id. nextFinger_ is not set back when fingers
// lift, so a finger that goes down, up and down again gets 1, then 2.
int InputBridge::fingerId(SDL_FingerID finger) {
    auto [it, added] = fingers_.try_emplace(finger, nextFinger_);
    if (added) ++nextFinger_;
    return it->second;
}

bool InputBridge::handle(const SDL_Event& e) {
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
    // Mouse positions come in points and use the point scale instead.
    const float w = float(viewport_.windowWidth()), h = float(viewport_.windowHeight());
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a finger as a mouse; skipping those events keeps one finger from
            // becoming two touches.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) return false;
            mouseDown_ = true;
            touch(TouchPhase::Began, kMouseTouchId, float(e.button.x) * pointScaleX_, float(e.button.y) * pointScaleY_);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
            touch(TouchPhase::Moved, kMouseTouchId, float(e.motion.x) * pointScaleX_, float(e.motion.y) * pointScaleY_);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
            mouseDown_ = false;
            touch(TouchPhase::Ended, kMouseTouchId, float(e.button.x) * pointScaleX_, float(e.button.y) * pointScaleY_);
            return true;
        case SDL_FINGERDOWN:
            touch(TouchPhase::Began, fingerId(e.tfinger.fingerId), e.tfinger.x * w, e.tfinger.y * h);
            return true;
        case SDL_FINGERMOTION:
            // Checked first because fingerId() would register an unknown finger.
            if (!fingers_.count(e.tfinger.fingerId)) return false;
            touch(TouchPhase::Moved, fingerId(e.tfinger.fingerId), e.tfinger.x * w, e.tfinger.y * h);
            return true;
        case SDL_FINGERUP:
            if (!fingers_.count(e.tfinger.fingerId)) return false;
            touch(TouchPhase::Ended, fingerId(e.tfinger.fingerId), e.tfinger.x * w, e.tfinger.y * h);
            // Erased only after the Ended touch, which still needs the finger's id.
            fingers_.erase(e.tfinger.fingerId);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key count as handled but queue nothing.
            if (e.key.repeat) return true;
            input_.queueKey(e.type == SDL_KEYDOWN, keyName(e.key.keysym.sym));
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            input_.queueCancelAll();
            mouseDown_ = false;
            fingers_.clear();
            return true;
        default: return false;
    }
}

}  // namespace vx::sdl
