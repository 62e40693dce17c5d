#include "engine/viewport.h"

#include <gtest/gtest.h>

namespace vx {

TEST(Viewport, LetterboxesPhoneShapeWithEqualMarginsAboveAndBelow) {
    Viewport v;
    v.setWindowSize(1080, 1920);
    EXPECT_FLOAT_EQ(v.scale(), 1920 / 584.f);  // the screen and its 52 units above and below
    LogicalRect r = v.visible();
    EXPECT_FLOAT_EQ(r.top, -52);
    EXPECT_FLOAT_EQ(r.bottom, 532);
    EXPECT_NEAR(-r.left, r.right - 320, 1e-3);
    EXPECT_LT(r.top, -25);     // the top bar at y -25 is visible
    EXPECT_GT(r.bottom, 510);  // so is the diamond toast
}

TEST(Viewport, WideWindowGetsSideMarginsAndOddSizesAreClamped) {
    Viewport v;
    v.setWindowSize(1000, 480 + 2 * 52);
    EXPECT_FLOAT_EQ(v.scale(), 1.0f);
    const vx::Vec2 corner = v.toLogical({340, 52});
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
    v.setWindowSize(0, -5);
    EXPECT_GT(v.scale(), 0);
}

// However wide or square the window, the top bar (y -20 to -25) and the toasts
// (y 510) keep the margin they have on a phone.
TEST(Viewport, EveryWindowShapeKeepsAMarginAboveAndBelow) {
    struct Shape {
        int width, height;
    };
    for (const Shape s : {Shape{1080, 1920}, Shape{1000, 480}, Shape{640, 960}, Shape{1920, 1080}, Shape{800, 800},
                          Shape{1080, 2520}}) {
        Viewport v;
        v.setWindowSize(s.width, s.height);
        const LogicalRect r = v.visible();
        EXPECT_LE(r.top, -52 + 1e-3f) << s.width << " x " << s.height;
        EXPECT_GE(r.bottom, 532 - 1e-3f) << s.width << " x " << s.height;
        EXPECT_LE(r.left, 0.001f) << s.width << " x " << s.height;
        EXPECT_GE(r.right, 319.999f) << s.width << " x " << s.height;
    }
}

}  // namespace vx
