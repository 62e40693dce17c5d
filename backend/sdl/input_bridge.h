// SDL events to engine input: the left mouse button is one touch (id 0),
// fingers are touches with ids of their own from 1 up, keys go by their
// engine names, and losing focus cancels every touch. Positions are turned
// into logical units through the engine's viewport.
#pragma once
#include <cstdint>
#include <map>
#include <memory>  // engine/input.h uses std::shared_ptr

#include <SDL_events.h>

#include "engine/input.h"
#include "engine/viewport.h"

namespace vx::sdl {

class InputBridge {
public:
    static constexpr int kMouseTouchId = 0;

    InputBridge(Input& input, const Viewport& viewport) : input_(input), viewport_(viewport) {}

    // Window points to drawable pixels (they differ on high-density screens).
    void setPointScale(float pixelsPerPointX, float pixelsPerPointY);

    // Returns true if the event was input (and has been queued).
    bool handle(const SDL_Event& event);

private:
    void touch(TouchPhase phase, int id, float px, float py);
    int fingerId(SDL_FingerID finger);

    Input& input_;
    const Viewport& viewport_;
    float pointScaleX_ = 1, pointScaleY_ = 1;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace vx::sdl
