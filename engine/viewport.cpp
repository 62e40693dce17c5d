/*
 * Setting the window size derives one scale and two margins, which both point conversions and the
 * visible area then read.
 */
#include "engine/viewport.h"

#include <algorithm>

namespace vx {

void Viewport::setWindowSize(int widthPx, int heightPx) {
    // At least one pixel keeps scale_ above zero, since toLogical divides by it.
    width_ = std::max(1, widthPx);
    height_ = std::max(1, heightPx);
    // The tighter axis wins: 1080 x 1920 gives min(3.375, 1920 / 584 = 3.288), so height decides.
    scale_ = std::min(width_ / kLogicalWidth, height_ / (kLogicalHeight + 2 * kMinMarginY));
    offsetX_ = (width_ - kLogicalWidth * scale_) / 2;
    offsetY_ = (height_ - kLogicalHeight * scale_) / 2;
}

Vec2 Viewport::toLogical(Vec2 pixels) const { return {(pixels.x - offsetX_) / scale_, (pixels.y - offsetY_) / scale_}; }

Vec2 Viewport::toPixels(Vec2 logical) const { return {logical.x * scale_ + offsetX_, logical.y * scale_ + offsetY_}; }

LogicalRect Viewport::visible() const {
    const Vec2 topLeft = toLogical({0, 0});
    const Vec2 bottomRight = toLogical({float(width_), float(height_)});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace vx
