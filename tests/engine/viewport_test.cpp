/*
 * Checks how a window in pixels maps onto a 320 by 480 logical screen, by scale, visible rectangle
 * and point conversion.
 */
#include "engine/viewport.h"

#include <gtest/gtest.h>

namespace vx {

TEST(Viewport, LetterboxesPhoneShapeWithEqualMarginsAboveAndBelow) {
    Viewport v;
    v.setWindowSize(1080, 1920);
    // The width decides: 1080 / 320 = 3.375. The height then shows 1920 / 3.375 = 568.9 units,
    // leaving 44.4 above and below.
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
    v.setWindowSize(1000, 480);
    EXPECT_FLOAT_EQ(v.scale(), 1.0f);
    const vx::Vec2 corner = v.toLogical({340, 0});
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
    v.setWindowSize(0, -5);
    EXPECT_GT(v.scale(), 0);
}

}  // namespace vx
