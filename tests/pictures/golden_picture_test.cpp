// Whole frames as the window shows them, against golden pictures: every kind
// of display object, texts with fallback glyphs, and the CRT filter.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/pictures/picture_env.h"
#include "tests/support/expected_log.h"

namespace vx {
namespace {

// A small phone-shaped window: margins above and below the logical screen.
constexpr int kWindowW = 180, kWindowH = 320;

// Objects are placed by their centre, so a 320 by 480 rect at (160, 240) covers the logical screen
// exactly. It comes first because later objects are drawn over earlier ones.
void shapes(Engine& e, ObjectId parent) {
    Display& d = e.display;
    DisplayObject* back = d.get(d.newRect(parent, 160, 240, 320, 480));
    back->fill = {0.63f, 0.84f, 0.06f, 1};
    DisplayObject* rect = d.get(d.newRect(parent, 60, 60, 80, 40));
    rect->fill = {0.8f, 0.2f, 0.2f, 1};
    rect->strokeWidth = 4;
    rect->stroke = {0, 0, 0, 1};
    DisplayObject* rotated = d.get(d.newRect(parent, 200, 60, 60, 60));
    rotated->fill = grey(0.3f);
    rotated->rotation = 30;
    DisplayObject* rounded = d.get(d.newRoundedRect(parent, 80, 160, 120, 60, 16));
    rounded->fill = {0, 0.921f, 0.86f, 1};
    rounded->alpha = 0.6f;
    DisplayObject* disc = d.get(d.newCircle(parent, 230, 170, 50));
    disc->gradient = Gradient{{0.9f, 0.1f, 0, 1}, {0.6f, 0.3f, 0.7f, 1}};
    // Widths 1 to 4 at y = 250, 262, 274 and 286; the lines end at x = 340, past the screen's
    // right edge at 320.
    for (int i = 0; i < 4; ++i) {
        DisplayObject* line = d.get(d.newLine(parent, 0, 250 + 12.0f * float(i), 340, 250 + 12.0f * float(i)));
        line->strokeWidth = 1.0f + float(i);
    }
    ObjectId group = d.newGroup(parent);
    DisplayObject* g = d.get(group);
    g->x = 160;
    g->y = 380;
    g->xScale = 2;
    g->rotation = -15;
    // At the group's own origin, so it lands at (160, 380) and takes its stretch and rotation from
    // the group alone.
    DisplayObject* inner = d.get(d.newRect(group, 0, 0, 40, 20));
    inner->fill = {0.713f, 0.054f, 0.67f, 1};
    DisplayObject* top = d.get(d.newRect(parent, 160, -20, 320, 20));  // in the top margin
    top->fill = grey(0.8f);
    // Last and large, so it would cover much of the picture if `visible` were ignored.
    DisplayObject* hidden = d.get(d.newRect(parent, 160, 240, 300, 300));
    hidden->visible = false;
}

// The first text, at y = -20, and the last, at y = 500, lie outside the 480-high logical screen,
// so the margins are tested with text too.
void texts(Engine& e, ObjectId parent) {
    Display& d = e.display;
    DisplayObject* back = d.get(d.newRect(parent, 160, 240, 320, 480));
    back->fill = {0.0627f, 0.58f, 0.843f, 1};
    d.get(d.newText(parent, "\xF0\x9F\x96\xA4 : 5", 40, -20, "vornelfont.ttf", 13))->fill = grey(0.3f);
    d.get(d.newText(parent, "  Vexabit \n        Climb", 160, 80, "vornelfont.ttf", 45))->fill = grey(0.3f);
    d.get(d.newText(parent, "\xE5\xA4\xA2", 82, 200, "vornelfont.ttf", 30))->fill = grey(0.3f);
    d.get(d.newText(parent, "dravnik", 160, 300, "gameFont.ttf", 50))->fill = grey(0.3f);
    d.get(d.newText(parent, "Diamonds:3\n\n+5 lifes!", 200, 420, "vornelfont.ttf", 20))->fill = {1, 1, 1, 1};
    // Announced before the text that names the font is created, so the expectation is in place
    // whenever loading is tried.
    testsupport::expectLogLine("missing.ttf not loaded");  // drawn in the fallback font
    d.get(d.newText(parent, "no such font", 160, 500, "missing.ttf", 17))->fill = grey(0.3f);
    DisplayObject* badge = d.get(d.newImage(parent, "google-play-badge.png", 240, 200, 646, 250));
    // 646 by 250 at a fifth is about 129 by 50, which fits on the screen around x = 240.
    badge->xScale = badge->yScale = 0.2f;
}

// Sets the window size before drawing, as the goldens depend on it. The width decides the scale,
// 180 / 320 = 0.5625, so the 480-high screen takes 270 pixels and leaves 25 above and below, about
// 44 logical units each.
sdl::Picture take(sdl::PictureTaker& taker, Engine& e) {
    e.viewport.setWindowSize(kWindowW, kWindowH);
    return taker.take(e);
}

class GoldenPicture : public ::testing::Test {
protected:
    void SetUp() override {
        taker_ = test::makeTaker(reason_);
        // Skipping here also keeps the test body from running, so the tests can dereference
        // `taker_` without checking it.
        if (!taker_) GTEST_SKIP() << reason_;
    }
    std::string reason_;
    std::unique_ptr<sdl::PictureTaker> taker_;
};

TEST_F(GoldenPicture, EveryShapeKindWithAlphaRotationScaleAndGroups) {
    Engine e;
    // An empty parent id puts the objects straight on the stage.
    shapes(e, {});
    EXPECT_TRUE(test::matchesGolden(take(*taker_, e), "shapes"));
}

TEST_F(GoldenPicture, TextsIncludingFallbackGlyphsMultipleLinesAndTheBadge) {
    Engine e;
    texts(e, {});
    EXPECT_TRUE(test::matchesGolden(take(*taker_, e), "texts"));
}

TEST_F(GoldenPicture, ContentThroughTheCrtFilterAtTheEffectGroupsPlace) {
    Engine e;
    const ObjectId content = e.display.newGroup();
    const ObjectId effect = e.display.newGroup();
    // The content group is shown, filtered, where the effect group stands in the drawing order, so
    // what is created on the stage later lies above it.
    e.display.addFilter(content, effect, e.timeMs());
    shapes(e, content);
    e.display.get(e.display.newText(content, "\xF0\x9F\x96\xA4 : 5", 40, -20, "vornelfont.ttf", 13))->fill = grey(0.3f);
    // Drawn after the effect group, so above the filtered picture, unfiltered.
    e.display.get(e.display.newRect({}, 300, 460, 20, 20))->fill = {1, 1, 0, 1};
    // On the stage and invisible by design, like every tap target.
    e.display.get(e.display.newRect({}, 160, 240, 100, 100))->fill = {1, 0, 0, 0};
    e.display.get(content)->y = 10;  // mid-shake
    // The filter's picture changes with time. Thirty frames at 60 a second put it exactly 500 ms
    // after the start passed to addFilter, so each run draws the same moment.
    e.advanceFrames(30);
    EXPECT_TRUE(test::matchesGolden(take(*taker_, e), "filtered"));
}

}  // namespace
}  // namespace vx
