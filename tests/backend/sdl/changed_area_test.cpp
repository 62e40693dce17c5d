/*
 * Checks how two recorded passes are compared to find the pixels that must be redrawn, and how a
 * pass is cut down to such a box. The tests build small passes of 10-pixel squares, so that each
 * expected box can be worked out by hand. A comparison has three outcomes: a box, an empty box
 * when nothing changed, and no value when the difference cannot be confined to a box. The clipping
 * tests then check which triangles survive and that their order and textures hold.
 */
#include "backend/sdl/changed_area.h"

#include <cmath>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace vx::sdl {
namespace {

constexpr GLuint kAtlas = 7, kOther = 8;

// A 100 x 50 pass: a clear, then one square of 10 pixels per entry at (x, y), in texture runs.
struct Square {
    float x, y;
    GLuint texture = kAtlas;
    float red = 1;
};
BatchRecording pass(const std::vector<Square>& squares, Color clear = {0, 0, 0, 1}) {
    BatchRecording r{100, 50, clear, {}, {}};
    for (const Square& s : squares) {
        // A run covers neighbouring squares of one texture, so a change of texture opens a new one
        // at the current vertex count. The four squares of kBefore make a single run of 24
        // vertices.
        if (r.runs.empty() || r.runs.back().texture != s.texture) r.runs.push_back({s.texture, r.vertices.size(), 0});
        // Two triangles: the upper left half, then the lower right half.
        for (const auto& [dx, dy] : {std::pair{0, 0}, {10, 0}, {0, 10}, {10, 0}, {10, 10}, {0, 10}})
            r.vertices.push_back({s.x + float(dx), s.y + float(dy), 0, 0, s.red, 0, 0, 1});
        r.runs.back().count += 6;
    }
    return r;
}

struct Case {
    const char* name;
    std::function<BatchRecording()> after;
    // An empty box means nothing to redraw, while nullopt means that no box can be given.
    std::optional<PixelBox> want;  // from the same `before`
};
// GoogleTest finds this overload by the argument's type and prints the case's name when a test
// fails.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const std::vector<Square> kBefore = {{0, 0}, {20, 20}, {40, 10}, {80, 30}};

class ChangedArea : public ::testing::TestWithParam<Case> {};

TEST_P(ChangedArea, BoxesWhatDiffersBetweenTheSharedStartAndEnd) {
    const std::optional<PixelBox> got = changedArea(pass(kBefore), GetParam().after());
    // This has to be an ASSERT, because the code below dereferences the expected value once a box
    // was returned.
    ASSERT_EQ(got.has_value(), GetParam().want.has_value());
    if (!got) return;
    const PixelBox& want = *GetParam().want;
    // Empty boxes are compared by emptiness alone, so their coordinates are free to differ.
    if (want.empty()) {
        EXPECT_TRUE(got->empty());
        return;
    }
    EXPECT_EQ(got->x0, want.x0);
    EXPECT_EQ(got->y0, want.y0);
    EXPECT_EQ(got->x1, want.x1);
    EXPECT_EQ(got->y1, want.y1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedArea,
                         ::testing::Values(Case{"Same", [] { return pass(kBefore); }, PixelBox{}},
                                           // Old and new place of the moved square, a pixel to spare on each side.
                                           Case{"OneMoves",
                                                [] {
                                                    // The square covered 20 to 30 across and now covers
                                                    // 23 to 33. With the spare pixel the box runs from
                                                    // 19 to 34, and from 19 to 31 down.
                                                    return pass({{0, 0}, {23, 20}, {40, 10}, {80, 30}});
                                                },
                                                PixelBox{19, 19, 34, 31}},
                                           Case{"OneRecoloured",
                                                [] {
                                                    // The corners stay where they were, so a difference
                                                    // in colour alone must count.
                                                    return pass({{0, 0}, {20, 20}, {40, 10, kAtlas, 0.5f}, {80, 30}});
                                                },
                                                PixelBox{39, 9, 51, 21}},
                                           Case{"OtherTexture",
                                                [] {
                                                    // The vertices are identical here; only the runs
                                                    // tell the two passes apart.
                                                    return pass({{0, 0}, {20, 20, kOther}, {40, 10}, {80, 30}});
                                                },
                                                PixelBox{19, 19, 31, 31}},
                                           Case{"Added",
                                                [] {
                                                    // The first three squares match from the start and
                                                    // the last one from the end, though its vertices sit
                                                    // six places later. That leaves the new square, 60
                                                    // to 70 across, and its top margin of -1 is held to
                                                    // 0.
                                                    return pass({{0, 0}, {20, 20}, {40, 10}, {60, 0}, {80, 30}});
                                                },
                                                PixelBox{59, 0, 71, 11}},
                                           Case{"Removed",
                                                [] {
                                                    // The square is gone from the new pass, but its old
                                                    // place has to be redrawn to uncover what lies
                                                    // beneath.
                                                    return pass({{0, 0}, {20, 20}, {80, 30}});
                                                },
                                                PixelBox{39, 9, 51, 21}},
                                           // Both ends changed: everything in between is drawn again.
                                           Case{"FirstAndLast",
                                                [] {
                                                    // The last square now ends at 41, which with its
                                                    // spare pixel gives 42; the left and top edges are
                                                    // held to 0.
                                                    return pass({{1, 0}, {20, 20}, {40, 10}, {80, 31}});
                                                },
                                                PixelBox{0, 0, 91, 42}},
                                           Case{"ClampedToThePicture",
                                                [] {
                                                    // The new square would reach 105 across and 55 down,
                                                    // so the box stops at the picture's 100 x 50. Its
                                                    // other corner comes from the old square at (80,
                                                    // 30).
                                                    return pass({{0, 0}, {20, 20}, {40, 10}, {95, 45}});
                                                },
                                                PixelBox{79, 29, 100, 50}},
                                           Case{"OtherClear",
                                                [] {
                                                    // The clear colour shows wherever no square lies, so
                                                    // a change of it is not confined to the squares.
                                                    return pass(kBefore, {1, 1, 1, 1});
                                                },
                                                std::nullopt},
                                           Case{"OtherSize",
                                                [] {
                                                    BatchRecording r = pass(kBefore);
                                                    r.width = 200;
                                                    return r;
                                                },
                                                std::nullopt},
                                           Case{"NotANumber",
                                                [] {
                                                    // A corner that is not a number has no place to put
                                                    // a box around.
                                                    return pass({{0, 0}, {NAN, 20}, {40, 10}, {80, 30}});
                                                },
                                                std::nullopt}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ClippedTo, KeepsTheTrianglesThatMayDrawInsideInOrderWithTheirTextures) {
    // The texture changes give three runs of 6, 6 and 18 vertices.
    const BatchRecording all = pass({{0, 0}, {20, 20, kOther}, {40, 10}, {80, 30}, {NAN, 15}});
    const BatchRecording clipped = clippedTo(all, {25, 15, 45, 25});
    EXPECT_EQ(clipped.clear, all.clear);
    EXPECT_EQ(clipped.width, all.width);
    ASSERT_EQ(clipped.runs.size(), 2u);  // the squares at (20, 20) and (40, 10), and the one at (NAN, 15)
    EXPECT_EQ(clipped.runs[0].texture, kOther);
    EXPECT_EQ(clipped.runs[0].count, 6u);
    EXPECT_EQ(clipped.runs[1].texture, kAtlas);
    // The square at (80, 30) is dropped from the middle of this run, and its two neighbours close
    // up into 12 vertices.
    EXPECT_EQ(clipped.runs[1].count, 12u);
    EXPECT_EQ(clipped.vertices.size(), 18u);
    EXPECT_EQ(clipped.vertices[0], all.vertices[6]);
    EXPECT_EQ(clipped.vertices[6], all.vertices[12]);
    // NaN does not equal itself, so this vertex cannot be compared with the original as the others
    // are.
    EXPECT_TRUE(std::isnan(clipped.vertices[12].x));
}

TEST(ClippedTo, KeepsATriangleThatOnlyTouchesTheBoxWithinAPixel) {
    // The square ends at 10 and the box starts at 11. The upper left triangle has no corner at
    // (10, 10), so keeping both triangles shows that each is judged by its bounding box.
    const BatchRecording clipped = clippedTo(pass({{0, 0}}), {11, 11, 20, 20});
    EXPECT_EQ(clipped.vertices.size(), 6u);
    EXPECT_TRUE(clippedTo(pass({{0, 0}}), {12, 12, 20, 20}).vertices.empty());
}

}  // namespace
}  // namespace vx::sdl
