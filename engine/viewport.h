// The letterbox transform: the 320 x 480 logical screen scaled uniformly to fit
// the window and centred, leaving equal margins on the long side. Above and
// below, the margins never shrink under kMinMarginY, so the top bar and the
// toasts that the game puts there show whole at any window shape, clear of the
// CRT bulge that eats the picture's edges.
#pragma once
#include "engine/vec2.h"

namespace vx {

struct LogicalRect {
    float left, top, right, bottom;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

class Viewport {
public:
    static constexpr float kLogicalWidth = 320;
    static constexpr float kLogicalHeight = 480;
    // Room for the toast boxes (down to y 520) and the floor label, and for what the bulge takes;
    // a phone-shaped (9:16) window then shows thin margins at its sides as well.
    static constexpr float kMinMarginY = 52;

    // Phone-shaped (9:16) unless told otherwise.
    Viewport() { setWindowSize(1080, 1920); }

    // Odd sizes (zero, negative) are clamped to one pixel.
    void setWindowSize(int widthPx, int heightPx);
    int windowWidth() const { return width_; }
    int windowHeight() const { return height_; }

    float scale() const { return scale_; }      // pixels per logical unit
    float offsetX() const { return offsetX_; }  // pixels of the left margin
    float offsetY() const { return offsetY_; }  // pixels of the top margin

    Vec2 toLogical(Vec2 pixels) const;
    Vec2 toPixels(Vec2 logical) const;
    // The whole visible window in logical units, margins included.
    LogicalRect visible() const;

private:
    int width_ = 1, height_ = 1;
    float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace vx
