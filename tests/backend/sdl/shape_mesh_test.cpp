/*
 * Checks the triangles that shapes are turned into, by their bounds, summed area and per-vertex
 * values. Round shapes need a second measure: their mesh is a plain quad, and the corners are cut
 * later from values carried by the vertices, so a helper repeats that cut pixel by pixel. The
 * expected figures come from plain geometry.
 */
#include "backend/sdl/shape_mesh.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace vx::sdl {
namespace {

struct Box {
    // Starts inside out, so that the first vertex sets all four sides.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};
Box bounds(const ShapeMesh& mesh) {
    Box b;
    for (const Vertex& v : mesh.vertices()) {
        b.left = std::min(b.left, v.x);
        b.right = std::max(b.right, v.x);
        b.top = std::min(b.top, v.y);
        b.bottom = std::max(b.bottom, v.y);
    }
    return b;
}
float area(const ShapeMesh& mesh) {
    float total = 0;
    const auto& v = mesh.vertices();
    // Half the cross product of two edges, made positive so that winding does not matter.
    // Triangles that overlap are counted twice, which lets the area tests notice overlap.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
        total +=
            std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) - (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) /
            2;
    return total;
}

TEST(ShapeMesh, RectangleCoversItsBoxThroughTheTransform) {
    ShapeMesh mesh;
    // The scale applies first: half sizes 10 and 5 become 20 and 10 around (100, 50).
    const Affine m = Affine::translate(100, 50) * Affine::scale(2, 2);
    mesh.fillRoundedRect(m, 10, 5, 0, Paint::solid({1, 0, 0, 1}, 1));
    const Box b = bounds(mesh);
    EXPECT_FLOAT_EQ(b.left, 80);
    EXPECT_FLOAT_EQ(b.right, 120);
    EXPECT_FLOAT_EQ(b.top, 40);
    EXPECT_FLOAT_EQ(b.bottom, 60);
    EXPECT_NEAR(area(mesh), 40 * 20, 1e-3);
}

// A round fill is one quad whose pixels the fragment stage keeps where
// max(|shape| - corner, 0) lies within the unit circle; this walks its pixels the same way.
float keptArea(const ShapeMesh& mesh) {
    const auto& v = mesh.vertices();
    const Box b = bounds(mesh);
    // Finds the top left and bottom right corners. The mesh must not be empty, nor may it be
    // rotated, since the steps below interpolate straight between these two.
    const Vertex *left = &v[0], *right = &v[0];
    for (const Vertex& p : v) {
        if (p.x < left->x || (p.x == left->x && p.y < left->y)) left = &p;
        if (p.x > right->x || (p.x == right->x && p.y > right->y)) right = &p;
    }
    float kept = 0;
    // Samples at pixel centres, hence the half.
    for (float y = b.top + 0.5f; y < b.bottom; ++y)
        for (float x = b.left + 0.5f; x < b.right; ++x) {
            const float sx = left->shapeX + (right->shapeX - left->shapeX) * (x - b.left) / (b.right - b.left);
            const float sy = left->shapeY + (right->shapeY - left->shapeY) * (y - b.top) / (b.bottom - b.top);
            const float px = std::max(std::fabs(sx) - left->cornerX, 0.0f),
                        py = std::max(std::fabs(sy) - left->cornerY, 0.0f);
            if (px * px + py * py <= 1) ++kept;
        }
    return kept;
}

TEST(ShapeMesh, CircleAndRoundedRectangleAreOneQuadKeepingTheirTrueAreas) {
    struct Case {
        float halfW, halfH, radius, area;
    };
    // The second area is the full rectangle less what four corners of radius 16 lose. In the third
    // the radius 45 becomes 30, which leaves two half circles around a 60 x 60 middle.
    for (const Case& c : {Case{50, 50, 50, float(M_PI) * 2500}, Case{60, 30, 16, 120 * 60 - (4 - float(M_PI)) * 256},
                          Case{60, 30, 45, float(M_PI) * 900 + 60 * 60}}) {  // the radius held to the short side
        ShapeMesh mesh;
        mesh.fillRoundedRect(Affine::translate(200, 100), c.halfW, c.halfH, c.radius, Paint::solid({}, 1));
        ASSERT_EQ(mesh.vertices().size(), 6u);
        // The quad covers the whole box, corners included; only the kept area is smaller.
        EXPECT_NEAR(area(mesh), 4 * c.halfW * c.halfH, 1e-2);
        EXPECT_NEAR(keptArea(mesh), c.area, c.area * 0.01) << c.halfW << " " << c.radius;
    }
}

TEST(ShapeMesh, SquareCornersAndTexturedQuadsAreNeverCut) {
    ShapeMesh mesh;
    mesh.fillRoundedRect(Affine{}, 10, 5, 0, Paint::solid({}, 1));
    mesh.texturedQuad(Affine{}, 10, 5, Paint::solid({}, 1), 0, 0, 1, 1);
    // With zeros throughout, the cut's distance is 0 at each pixel and nothing falls outside the
    // unit circle.
    for (const Vertex& v : mesh.vertices())
        EXPECT_TRUE(v.shapeX == 0 && v.shapeY == 0 && v.cornerX == 0 && v.cornerY == 0);
}

TEST(ShapeMesh, ClockwiseRotationTurnsRightIntoDown) {
    ShapeMesh mesh;
    // The line runs from the origin to (10, 0). With y pointing down, a quarter turn clockwise
    // sends it to (0, 10), and its width of 2 then lies across.
    mesh.line(Affine::rotate(90), 10, 0, 2, Paint::solid({}, 1));
    const Box b = bounds(mesh);
    EXPECT_NEAR(b.top, 0, 1e-4);
    EXPECT_NEAR(b.bottom, 10, 1e-4);
    EXPECT_NEAR(b.right - b.left, 2, 1e-4);
}

TEST(ShapeMesh, GradientRunsFromTopToBottomAndAlphaMultiplies) {
    ShapeMesh mesh;
    mesh.fillRoundedRect(Affine{}, 10, 10, 0, Paint{{1, 0, 0, 1}, {0, 0, 1, 1}, 0.5f});
    for (const Vertex& v : mesh.vertices()) {
        // Turns y from -10 to 10 into 0 at the top and 1 at the bottom.
        const float t = (v.y + 10) / 20;
        EXPECT_NEAR(v.r, 1 - t, 1e-5);
        EXPECT_NEAR(v.b, t, 1e-5);
        EXPECT_NEAR(v.a, 0.5f, 1e-6);
    }
}

TEST(ShapeMesh, StrokeIsARingCentredOnTheEdge) {
    ShapeMesh mesh;
    mesh.strokeRoundedRect(Affine{}, 20, 10, 0, 4, Paint::solid({}, 1));
    const Box b = bounds(mesh);
    EXPECT_FLOAT_EQ(b.left, -22);
    EXPECT_FLOAT_EQ(b.bottom, 12);
    // Half of the stroke's 4 lies on each side of the edge: 1056 outside less 576 inside leaves
    // 480, which holds only if the corners do not overlap.
    EXPECT_NEAR(area(mesh), 44 * 24 - 36 * 16, 1e-2);
}

TEST(ShapeMesh, DegenerateShapesAddNothing) {
    // In turn: a fill without width, a line without length and a stroke without thickness.
    ShapeMesh mesh;
    mesh.fillRoundedRect(Affine{}, 0, 10, 0, Paint::solid({}, 1));
    mesh.line(Affine{}, 0, 0, 3, Paint::solid({}, 1));
    mesh.strokeRoundedRect(Affine{}, 10, 10, 0, 0, Paint::solid({}, 1));
    EXPECT_TRUE(mesh.vertices().empty());
}

}  // namespace
}  // namespace vx::sdl
