/*
 * Checks which objects `objectsAt` finds under a point and in what order. The first test runs a
 * table of cases, each building a small scene in a `Display` of its own, and covers shapes,
 * transforms, visibility, groups and filter content. The second stacks overlapping objects and
 * checks that the list runs from the top down, through groups too. Points are in stage
 * coordinates, whatever group the object sits in.
 */
#include "engine/hit_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vx {
namespace {

struct HitCase {
    std::string what;
    std::function<ObjectId(Display&)> build;  // returns the object under test
    float x, y;
    bool hit;
};

// Placed by its centre, it covers 80 to 120 across and 90 to 110 down. The corner (120, 110)
// therefore still hits, while x = 121 or y = 111 misses.
ObjectId rectAt100(Display& d) { return d.newRect({}, 100, 100, 40, 20); }

template <class Change>
std::function<ObjectId(Display&)> rectWith(Change change) {
    // Captures `change` by value because the returned function is kept in the table and runs after
    // `rectWith` has returned.
    return [change](Display& d) {
        ObjectId id = rectAt100(d);
        change(*d.get(id));
        return id;
    };
}

ObjectId inFilterContent(Display& d, ObjectId parent) {
    // The effect is there only because a filter needs a live one. It has no part in the hit test.
    ObjectId effect = d.newGroup();
    d.addFilter(parent, effect, 0);
    ObjectId id = d.newRect(parent, 100, 100, 40, 20);
    // The flag overrides hiding and transparency, but not filter content. With it set, a miss can
    // only come from the filter.
    d.get(id)->hitTestable = true;
    return id;
}

TEST(HitTest, ShapesVisibilityAndFilterContent) {
    // Some points sit just inside or outside an edge. Doubling the rect's width takes its right
    // edge from 120 to 140, so 139 hits. A quarter turn swaps its half sizes of 20 and 10, so 119
    // hits downwards but not across. In the circle of radius 10, an offset of 7 and 7 gives 98,
    // within 100, while 8 and 8 gives 128 and misses, though its bounding box holds the point.
    const std::vector<HitCase> cases = {
        {"rect centre", rectAt100, 100, 100, true},
        {"rect edge counts", rectAt100, 120, 110, true},
        {"beside the rect", rectAt100, 121, 100, false},
        {"below the rect", rectAt100, 100, 111, false},
        {"scaled rect", rectWith([](DisplayObject& o) { o.xScale = 2; }), 139, 100, true},
        {"flipped rect", rectWith([](DisplayObject& o) { o.xScale = -1; }), 119, 100, true},
        {"rotated a quarter turn", rectWith([](DisplayObject& o) { o.rotation = 90; }), 100, 119, true},
        {"rotated: old long side", rectWith([](DisplayObject& o) { o.rotation = 90; }), 119, 100, false},
        {"hidden", rectWith([](DisplayObject& o) { o.visible = false; }), 100, 100, false},
        {"transparent", rectWith([](DisplayObject& o) { o.alpha = 0; }), 100, 100, false},
        {"faint still counts", rectWith([](DisplayObject& o) { o.alpha = 0.01f; }), 100, 100, true},
        {"hidden but hit-testable", rectWith([](DisplayObject& o) { o.visible = false, o.hitTestable = true; }), 100,
         100, true},
        {"transparent but hit-testable", rectWith([](DisplayObject& o) { o.alpha = 0, o.hitTestable = true; }), 100,
         100, true},
        {"circle inside", [](Display& d) { return d.newCircle({}, 50, 50, 10); }, 57, 57, true},
        {"circle's bounding box corner", [](Display& d) { return d.newCircle({}, 50, 50, 10); }, 58, 58, false},
        {"squashed circle",
         [](Display& d) {
             ObjectId c = d.newCircle({}, 50, 50, 10);
             // Halves the radius downwards to 5, so a point 6 below the centre misses although the
             // unscaled circle would hold it.
             d.get(c)->yScale = 0.5f;
             return c;
         },
         50, 56, false},
        {"rounded rect box", [](Display& d) { return d.newRoundedRect({}, 0, 0, 20, 20, 5); }, 9, 9, true},
        {"image", [](Display& d) { return d.newImage({}, "a.png", 0, 0, 20, 30); }, 0, 14, true},
        {"text with its box",
         [](Display& d) {
             ObjectId t = d.newText({}, "X", 300, -20, "font", 13);
             // Sets the box by hand in place of the estimate: 294 to 306 across and -28 to -12
             // down, which just holds (305, -13).
             d.get(t)->width = 12, d.get(t)->height = 16;
             return t;
         },
         305, -13, true},
        {"text keeps its estimated box", [](Display& d) { return d.newText({}, "XX\nX", 0, 0, "font", 10); }, 3.5f, 9,
         true},
        {"just outside the estimated box", [](Display& d) { return d.newText({}, "XX\nX", 0, 0, "font", 10); }, 4.5f, 0,
         false},
        {"line", [](Display& d) { return d.newLine({}, 0, 0, 10, 0); }, 0, 0, false},
        {"group's offset applies",
         [](Display& d) {
             ObjectId g = d.newGroup();
             // Puts the rect's centre at 200 + 10 = 210 on the stage. With a half width of 2, the
             // point hits only if the group's offset is added.
             d.get(g)->x = 200;
             return d.newRect(g, 10, 10, 4, 4);
         },
         210, 10, true},
        {"inside a hidden group",
         [](Display& d) {
             ObjectId g = d.newGroup();
             d.get(g)->visible = false;
             return d.newRect(g, 10, 10, 4, 4);
         },
         10, 10, false},
        {"hit-testable inside a hidden group",
         [](Display& d) {
             ObjectId g = d.newGroup();
             d.get(g)->visible = false;
             ObjectId r = d.newRect(g, 10, 10, 4, 4);
             // The flag on the object itself is enough, even though the group that hides it has
             // none.
             d.get(r)->hitTestable = true;
             return r;
         },
         10, 10, true},
        {"inside filter content", [](Display& d) { return inFilterContent(d, d.newGroup()); }, 100, 100, false},
        {"deep inside filter content",
         [](Display& d) {
             ObjectId content = d.newGroup();
             ObjectId id = inFilterContent(d, content);
             ObjectId inner = d.newGroup(content);
             // Moves the object one group deeper, so that the filter's content is its grandparent.
             // The search has to look past the direct parent to leave it out.
             d.insert(inner, id);
             return id;
         },
         100, 100, false},
    };
    for (const HitCase& c : cases) {
        Display d;
        ObjectId id = c.build(d);
        std::vector<ObjectId> hits = objectsAt(d, c.x, c.y);
        // A hit means the list holds this object and nothing else, so a group around it must not
        // be listed as well.
        EXPECT_EQ(hits == std::vector<ObjectId>{id}, c.hit) << c.what;
    }
}

TEST(HitTest, TopmostFirstThroughNestedGroups) {
    Display d;
    ObjectId bottom = d.newRect({}, 0, 0, 10, 10);
    ObjectId group = d.newGroup();
    ObjectId inGroupLow = d.newCircle(group, 0, 0, 5);
    ObjectId inGroupHigh = d.newRect(group, 0, 0, 10, 10);
    ObjectId top = d.newRect({}, 0, 0, 10, 10);
    d.newRect({}, 50, 50, 10, 10);  // elsewhere

    // The group itself is not listed. Its children appear at the group's place in the stack,
    // between `top` and `bottom`.
    EXPECT_EQ(objectsAt(d, 0, 0), (std::vector<ObjectId>{top, inGroupHigh, inGroupLow, bottom}));
    // An empty group id means the stage, where `bottom` already is, so this only raises it to the
    // top.
    d.insert({}, bottom);
    EXPECT_EQ(objectsAt(d, 0, 0).front(), bottom);
    // The shapes at the origin reach 5 and the far rect starts at 45, so nothing lies here and the
    // list is empty.
    EXPECT_TRUE(objectsAt(d, 30, 30).empty());
}

}  // namespace
}  // namespace vx
