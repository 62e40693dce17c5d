#include "engine/viewport.h"

#include <gtest/gtest.h>

namespace vx {

TEST(Viewport, LetterboxesPhoneShapeWithEqualMarginsAboveAndBelow) {
    Viewport v;
    v.setWindowSize(1080, 1920);
    EXPECT_FLOAT_EQ(v.scale(), 3.375f);
    LogicalRect r = v.visible();
    EXPECT_FLOAT_EQ(r.left, 0);
    EXPECT_FLOAT_EQ(r.right, 320);
    EXPECT_NEAR(-r.top, r.bottom - 480, 1e-3);
    EXPECT_LT(r.top, -25);     // the top bar at y -25 is visible
    EXPECT_GT(r.bottom, 510);  // so is the diamond toast
}

TEST(Viewport, WideWindowGetsSideMarginsAndOddSizesAreClamped) {
    Viewport v;
    v.setWindowSize(1000, 480 + 2 * 44);
    EXPECT_FLOAT_EQ(v.scale(), 1.0f);
    const vx::Vec2 corner = v.toLogical({340, 44});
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
        EXPECT_LE(r.top, -44) << s.width << " x " << s.height;
        EXPECT_GE(r.bottom, 524) << s.width << " x " << s.height;
        EXPECT_LE(r.left, 0.001f) << s.width << " x " << s.height;
        EXPECT_GE(r.right, 319.999f) << s.width << " x " << s.height;
    }
}

}  // namespace vx
