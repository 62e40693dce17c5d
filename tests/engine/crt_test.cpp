/*
 * Checks the per-pixel CRT effect by calling crtPixel with made-up pictures instead of real
 * images. One kind of picture records the points it is asked for, which shows the geometry: the
 * bulge and the colour fringes. The other kind returns known colours, which shows the arithmetic
 * done after sampling. Both work because crtPixel reaches the picture only through the sampler it
 * is given.
 */
#include "engine/crt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vx {
namespace {

struct Point {
    float u, v;
};

// Where crtPixel reads the picture for output point p.
std::vector<Point> samplePoints(float px, float py) {
    // The colour returned does not matter here, just the coordinates. Sorting by u puts the points
    // in the order blue, green, red whatever order they were read in, as the fringes lie 0.002 to
    // either side of green.
    std::vector<Point> points;
    crtPixel(
        [&](float u, float v) {
            points.push_back({u, v});
            return Rgba{};
        },
        px, py, 0);
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.u < b.u; });
    return points;
}

TEST(Crt, ReadsEachColourFromItsOwnFringePoint) {
    std::vector<Point> at = samplePoints(0.5f, 0.5f);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0].u, 0.498f, 1e-6);  // blue
    EXPECT_NEAR(at[0].v, 0.5f, 1e-6);
    EXPECT_NEAR(at[1].u, 0.5f, 1e-6);  // green
    EXPECT_NEAR(at[1].v, 0.499f, 1e-6);
    EXPECT_NEAR(at[2].u, 0.502f, 1e-6);  // red
    EXPECT_NEAR(at[2].v, 0.5f, 1e-6);

    // Red only right of the centre, blue only left of it, green only above it:
    // each colour shows only if it is read from its own side.
    PictureSampler halves = [](float u, float v) {
        return Rgba{u > 0.5f ? 1.0f : 0.0f, v < 0.5f ? 1.0f : 0.0f, u < 0.5f ? 1.0f : 0.0f, 0};
    };
    Rgba c = crtPixel(halves, 0.5f, 0.5f, 0);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 1);
    EXPECT_FLOAT_EQ(c.b, 1);
}

TEST(Crt, BulgeMagnifiesTheMiddleAndLeavesTheCorners) {
    struct Case {
        float px, py, qx, qy;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0.5f, 0.5f},     {0.6f, 0.5f, 0.594f, 0.5f},   {1, 0.5f, 0.99f, 0.5f},
        {0.5f, 0.1f, 0.5f, 0.112f},   {0, 0, -0.00036f, -0.00036f}, {1, 1, 1.00036f, 1.00036f},
        {0.9f, 0.2f, 0.892f, 0.206f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        std::vector<Point> at = samplePoints(c.px, c.py);
        // The points in the table are the bulged positions before any fringe offset. Green keeps
        // their u but is read 0.001 higher up, so that much is added back to v.
        EXPECT_NEAR(at[1].u, c.qx, 2e-5);  // green: q shifted up only
        EXPECT_NEAR(at[1].v + 0.001f, c.qy, 2e-5);
    }
    // Measured just beside the centre, since at the centre itself both distances are zero. Moving
    // 0.001 in the output moves the sample by about 0.00093, and the ratio is the magnification.
    const float nearCentre = 0.5f + 1e-3f;
    float magnification = (nearCentre - 0.5f) / (samplePoints(nearCentre, 0.5f)[1].u - 0.5f);
    EXPECT_NEAR(magnification, 1.075f, 1e-3);
}

TEST(Crt, ConstantPictureMatchesHandComputedStages) {
    // With a picture of one colour the sampling position has no influence, so differences between
    // the cases come from the stages after sampling, which depend on output position and time.
    PictureSampler picture = [](float, float) { return Rgba{0.6f, 0.5f, 0.4f, 0.3f}; };  // its alpha is not read
    struct Case {
        float px, py, t;
        Rgba expected;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0, {0.64484f, 0.44372f, 0.28340f, 1}},  // alpha 1.1637 clamped
        {0.25f, 0.75f, 0.5f, {0.41547f, 0.25625f, 0.12933f, 0.82625f}},
        {0.9f, 0.2f, 2, {0.40615f, 0.28883f, 0.19531f, 0.70883f}},
        {0.5f, 0.1f, 0.25f, {0.61681f, 0.46932f, 0.35175f, 0.99732f}},
        {0, 0, 1, {0.04872f, 0.01520f, 0, 0.13520f}},  // blue -0.0115 clamped
        {1, 1, 3, {0.10327f, 0.06975f, 0.04303f, 0.18975f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " t=" << c.t);
        Rgba out = crtPixel(picture, c.px, c.py, c.t);
        EXPECT_NEAR(out.r, c.expected.r, 1e-4);
        EXPECT_NEAR(out.g, c.expected.g, 1e-4);
        EXPECT_NEAR(out.b, c.expected.b, 1e-4);
        EXPECT_NEAR(out.a, c.expected.a, 1e-4);
    }
    Rgba white = crtPixel([](float, float) { return Rgba{1, 1, 1, 1}; }, 0.5f, 0.5f, 0);
    EXPECT_FLOAT_EQ(white.r, 1);
    EXPECT_FLOAT_EQ(white.b, 1);
}

}  // namespace
}  // namespace vx
