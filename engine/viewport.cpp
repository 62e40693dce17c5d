#include "engine/viewport.h"

#include <algorithm>

namespace vx {

void Viewport::setWindowSize(int widthPx, int heightPx) {
    width_ = std::max(1, widthPx);
    height_ = std::max(1, heightPx);
    scale_ = std::min(width_ / kLogicalWidth, height_ / kLogicalHeight);
    offsetX_ = (width_ - kLogicalWidth * scale_) / 2;
    offsetY_ = (height_ - kLogicalHeight * scale_) / 2;
}

void Viewport::toLogical(float px, float py, float& x, float& y) const {
    x = (px - offsetX_) / scale_;
    y = (py - offsetY_) / scale_;
}

void Viewport::toPixels(float x, float y, float& px, float& py) const {
    px = x * scale_ + offsetX_;
    py = y * scale_ + offsetY_;
}

LogicalRect Viewport::visible() const {
    LogicalRect r;
    toLogical(0, 0, r.left, r.top);
    toLogical(float(width_), float(height_), r.right, r.bottom);
    return r;
}

}  // namespace vx
