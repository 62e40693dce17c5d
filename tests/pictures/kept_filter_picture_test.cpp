// A filter's content picture is kept between frames and drawn again only
// where something changed; a change must still show in the very next frame,
// exactly as a renderer that draws everything anew would show it.
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/pictures/picture_env.h"

namespace vx {
namespace {

constexpr int kWindowW = 180, kWindowH = 320;

struct Scene {
    ObjectId content, rect, text, nested;
};

// A background, a rect, a text, and a group that `nestFilter` can turn into a filter of its own.
Scene build(Engine& e) {
    Display& d = e.display;
    e.viewport.setWindowSize(kWindowW, kWindowH);
    Scene s;
    s.content = d.newGroup();
    d.addFilter(s.content, d.newGroup(), 0);
    d.get(d.newRect(s.content, 160, 240, 320, 480))->fill = {0.63f, 0.84f, 0.06f, 1};
    s.rect = d.newRect(s.content, 100, 120, 80, 40);
    d.get(s.rect)->fill = {0.8f, 0.2f, 0.2f, 1};
    s.text = d.newText(s.content, "Floor 1", 160, 300, "vornelfont.ttf", 30);
    d.get(s.text)->fill = grey(0.3f);
    s.nested = d.newGroup(s.content);
    d.get(d.newRect(s.nested, 220, 400, 60, 60))->fill = {0.1f, 0.2f, 0.9f, 1};
    return s;
}

void nestFilter(Display& d, const Scene& s) { d.addFilter(s.nested, d.newGroup(s.content), 0); }

struct Change {
    const char* name;
    std::function<void(Display&, const Scene&)> apply;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class KeptFilterPicture : public ::testing::TestWithParam<Change> {};

TEST_P(KeptFilterPicture, ShowsAChangeInTheNextFrame) {
    std::string reason;
    // The changed scene from a renderer that has drawn nothing before.
    sdl::Picture expected;
    {
        auto fresh = test::makeTaker(reason);
        if (!fresh) GTEST_SKIP() << reason;
        Engine e;
        GetParam().apply(e.display, build(e));
        expected = fresh->take(e);
    }
    auto taker = test::makeTaker(reason);
    ASSERT_TRUE(taker) << reason;
    Engine kept;
    const Scene scene = build(kept);
    taker->take(kept);
    taker->take(kept);  // the same frame again: its content picture is reused
    GetParam().apply(kept.display, scene);
    const sdl::Picture shown = taker->take(kept);
    const sdl::Picture again = taker->take(kept);

    ASSERT_TRUE(shown.width == expected.width && shown.height == expected.height);
    EXPECT_TRUE(shown.rgba == expected.rgba) << "the frame right after the change";
    EXPECT_TRUE(again.rgba == expected.rgba) << "the frame after that";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptFilterPicture,
    ::testing::Values(Change{"Nothing", [](Display&, const Scene&) {}},
                      Change{"Colour",
                             [](Display& d, const Scene& s) {
                                 d.get(s.rect)->fill = {0.2f, 0.2f, 0.8f, 1};
                             }},
                      Change{"Place", [](Display& d, const Scene& s) { d.get(s.rect)->x += 3; }},
                      Change{"HalfSeeThrough", [](Display& d, const Scene& s) { d.get(s.rect)->alpha = 0.5f; }},
                      Change{"TextOntoTheRect",
                             [](Display& d, const Scene& s) {
                                 d.get(s.text)->x = 110;
                                 d.get(s.text)->y = 125;
                             }},
                      Change{"Hidden", [](Display& d, const Scene& s) { d.get(s.rect)->visible = false; }},
                      Change{"Text", [](Display& d, const Scene& s) { d.get(s.text)->text = "Floor 2"; }},
                      Change{"ContentGroupMoves", [](Display& d, const Scene& s) { d.get(s.content)->y = 10; }},
                      Change{"NestedFilter", nestFilter}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vx
