/*
 * Checks the display tree through its public calls: how objects are made, nested, reordered and
 * removed, and what ids, removal observers, change notes and filters report afterwards. Each test
 * builds its own `Display`, so no state passes between them. Objects are held by id and looked up
 * again with `get`, which gives null once the object is gone. Calls that are refused leave the
 * tree as it was, and where a log line is expected it is announced before the call that causes it.
 */
#include "engine/display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/expected_log.h"

namespace vx {
namespace {

using Ids = std::vector<ObjectId>;

// Children are listed from bottom to top, so a new object comes last. An empty parent id stands
// for the stage.
TEST(Display, NewObjectsArePlacedByCentreOnTopOfTheirParent) {
    Display d;
    ObjectId group = d.newGroup();
    d.get(group)->x = 100;
    d.get(group)->y = 50;
    ObjectId below = d.newRect(group, 10, 20, 30, 40);
    ObjectId above = d.newCircle(group, -5, 5, 8);
    ObjectId onStage = d.newRect({}, 1, 2, 3, 4);

    EXPECT_EQ(d.children(d.stage()), (Ids{group, onStage}));
    EXPECT_EQ(d.children(group), (Ids{below, above}));
    EXPECT_EQ(d.get(below)->parent, group);
    EXPECT_EQ(d.get(below)->width, 30);
    EXPECT_EQ(d.get(below)->fill, (Color{1, 1, 1, 1}));

    // A child's position is relative to its group: 100 - 5 = 95 across and 50 + 5 = 55 down.
    const Vec2 at = d.stagePosition(above);
    EXPECT_FLOAT_EQ(at.x, 95);
    EXPECT_FLOAT_EQ(at.y, 55);
    EXPECT_TRUE(d.isAncestor(d.stage(), above));
    EXPECT_TRUE(d.isAncestor(group, above));
    // An object is not its own ancestor, and neither is a sibling.
    EXPECT_FALSE(d.isAncestor(above, above));
    EXPECT_FALSE(d.isAncestor(below, above));
}

TEST(Display, KindsHaveTheirNames) {
    Display d;
    const std::pair<ObjectId, std::string> cases[] = {
        {d.newGroup(), "group"},
        {d.newRect({}, 0, 0, 1, 1), "rect"},
        {d.newRoundedRect({}, 0, 0, 1, 1, 0.5f), "roundedRect"},
        {d.newCircle({}, 0, 0, 1), "circle"},
        {d.newLine({}, 0, 0, 1, 1), "line"},
        {d.newText({}, "hi", 0, 0, "font", 12), "text"},
        {d.newImage({}, "a.png", 0, 0, 1, 1), "image"},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(kindName(d.get(id)->kind), name);
}

// For a line, x and y are the first point and not the centre. The second is stored as a
// difference: 40 - 10 = 30 and 5 - 20 = -15, so moving x and y moves the whole line.
TEST(Display, LineKeepsItsSecondPointRelativeToTheFirst) {
    Display d;
    const DisplayObject* line = d.get(d.newLine({}, 10, 20, 40, 5));
    EXPECT_EQ(line->x, 10);
    EXPECT_EQ(line->y, 20);
    EXPECT_EQ(line->lineDx, 30);
    EXPECT_EQ(line->lineDy, -15);
}

TEST(Display, InsertMovesAnObjectToTheTopOfAGroupOutOfItsOldOne) {
    Display d;
    ObjectId a = d.newGroup(), b = d.newGroup();
    ObjectId r1 = d.newRect(a, 0, 0, 1, 1), r2 = d.newRect(a, 0, 0, 1, 1);
    ObjectId r3 = d.newRect(b, 0, 0, 1, 1);

    // An object has one parent at a time: the insert takes `r1` out of `a` as well as adding it to
    // `b`.
    d.insert(b, r1);
    EXPECT_EQ(d.children(a), (Ids{r2}));
    EXPECT_EQ(d.children(b), (Ids{r3, r1}));
    EXPECT_EQ(d.get(r1)->parent, b);

    d.insert(b, r3);  // already there: to the top
    EXPECT_EQ(d.children(b), (Ids{r1, r3}));

    testsupport::expectLogLine("cannot insert a group into itself");
    testsupport::expectLogLine("only groups hold objects");
    ObjectId inner = d.newGroup(b);
    // `inner` is a child of `b`, so allowing this would close a loop in the tree and cut both
    // groups off from the stage.
    d.insert(inner, b);  // a group cannot go inside itself
    EXPECT_EQ(d.get(b)->parent, d.stage());
    d.insert(r2, r1);  // only groups hold objects
    EXPECT_EQ(d.get(r1)->parent, b);
}

TEST(Display, RemoveTakesTheSubtreeAndTellsObserversChildrenFirst) {
    Display d;
    Ids heard;
    const Subscription observer = d.observeRemovals([&](ObjectId id) {
        // By the time an observer hears of an id the object is already gone, so the id serves only
        // as a key to look up the observer's own data.
        EXPECT_FALSE(d.exists(id));
        heard.push_back(id);
    });
    ObjectId keep = d.newRect({}, 0, 0, 1, 1);
    ObjectId outer = d.newGroup();
    ObjectId inner = d.newGroup(outer);
    ObjectId leaf = d.newRect(inner, 0, 0, 1, 1);
    ObjectId side = d.newCircle(outer, 0, 0, 1);

    d.remove(outer);
    // Each group follows everything inside it, and siblings go from bottom to top: `leaf` before
    // `inner`, then `side`, and `outer` last.
    EXPECT_EQ(heard, (Ids{leaf, inner, side, outer}));
    for (ObjectId id : {outer, inner, leaf, side}) EXPECT_EQ(d.get(id), nullptr);
    EXPECT_EQ(d.children(d.stage()), (Ids{keep}));
    EXPECT_EQ(d.objectCount(), 2u);  // the stage and `keep`
    EXPECT_TRUE(d.children(outer).empty());
}

TEST(Display, StaleHandlesAreSafeNoOpsEvenAfterTheirSlotIsReused) {
    Display d;
    int heard = 0;
    const Subscription observer = d.observeRemovals([&](ObjectId) { ++heard; });
    ObjectId old = d.newRect({}, 0, 0, 1, 1);
    d.remove(old);
    ObjectId reused = d.newRect({}, 0, 0, 1, 1);
    // Makes sure the slot really was reused. Otherwise the checks below would say nothing about
    // telling an old id from a new one with the same index.
    ASSERT_EQ(reused.index, old.index);

    d.remove(old);
    // An empty id means the stage when it is given as a parent, but here it removes nothing and
    // logs nothing. Naming the stage itself is refused with a log line.
    d.remove({});
    d.insert(d.stage(), old);
    testsupport::expectLogLine("the stage cannot be removed");
    d.remove(d.stage());
    // Only the first, real removal was heard.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(d.exists(reused));
    EXPECT_EQ(d.get(old), nullptr);
    EXPECT_EQ(d.children(d.stage()), (Ids{reused}));
}

TEST(Display, NotesEachObjectHandedOutForChangeOnceUntilTheNotesAreTaken) {
    Display d;
    const ObjectId moved = d.newRect({}, 0, 0, 1, 1), read = d.newRect({}, 0, 0, 1, 1),
                   faded = d.newRect({}, 0, 0, 1, 1), gone = d.newRect({}, 0, 0, 1, 1);
    std::vector<std::uint32_t> taken;
    // Drops whatever notes making the objects left, so that only the calls below count.
    d.takeHandedOut(taken);
    d.get(moved)->x = 5;
    d.get(moved)->y = 6;
    // Reading through a const `Display` leaves no note. The non-const `get` notes the object even
    // if nothing is then written, so `as_const` matters here.
    EXPECT_EQ(std::as_const(d).get(read)->x, 0);
    // Changes the object without a note, so whoever takes the notes will not learn of it.
    d.getUnnoted(faded)->alpha = 0.5f;
    d.remove(gone);
    d.get(gone);
    EXPECT_TRUE(d.handedOut(moved));
    for (ObjectId unnoted : {read, faded, gone}) EXPECT_FALSE(d.handedOut(unnoted)) << unnoted.index;
    d.takeHandedOut(taken);
    // The notes hold slot indices, not full ids, and two calls for `moved` give one entry.
    EXPECT_EQ(taken, (std::vector<std::uint32_t>{moved.index}));
    EXPECT_FALSE(d.handedOut(moved));
    // Taking replaces what the vector held, and the notes start afresh.
    d.takeHandedOut(taken);
    EXPECT_TRUE(taken.empty());
}

TEST(Display, AnObserverMayRemoveOtherObjects) {
    Display d;
    ObjectId a = d.newRect({}, 0, 0, 1, 1);
    ObjectId b = d.newRect({}, 0, 0, 1, 1);
    Ids heard;
    const Subscription observer = d.observeRemovals([&](ObjectId id) {
        heard.push_back(id);
        // Removes `b` in the middle of the removal of `a`. The observer is then called for `b` too
        // and asks for both again, but by then both are dead, so the calls do nothing and each id
        // is heard once.
        d.remove(b);
        d.remove(a);
    });
    d.remove(a);
    EXPECT_EQ(heard, (Ids{a, b}));
    EXPECT_EQ(d.objectCount(), 1u);
}

TEST(Display, NewObjectUnderAStaleParentGoesOnTheStage) {
    Display d;
    ObjectId gone = d.newGroup();
    d.remove(gone);
    testsupport::expectLogLine("parent is not a live group; placing the new rect on the stage");
    // The object is still made, only elsewhere, so the caller gets a live id back.
    ObjectId r = d.newRect(gone, 0, 0, 1, 1);
    EXPECT_EQ(d.get(r)->parent, d.stage());
}

TEST(Display, FiltersRegisterTheirContentGroups) {
    Display d;
    ObjectId content = d.newGroup(), effect = d.newImage({}, "", 0, 0, 320, 480);
    ObjectId other = d.newGroup();
    FilterId f = d.addFilter(content, effect, 250);
    ASSERT_NE(d.filter(f), nullptr);
    EXPECT_EQ(d.filter(f)->startTimeMs, 250);
    EXPECT_TRUE(d.isFilterContent(content));
    EXPECT_FALSE(d.isFilterContent(other));
    EXPECT_EQ(d.filters().size(), 1u);

    d.removeFilter(f);
    // A second removal of the same filter is harmless.
    d.removeFilter(f);
    EXPECT_FALSE(d.isFilterContent(content));
    EXPECT_TRUE(d.filters().empty());

    FilterId g = d.addFilter(content, effect, 0);
    d.remove(content);  // a filter goes with its content
    EXPECT_EQ(d.filter(g), nullptr);
    testsupport::expectLogLine("a filter needs live content and effect objects");
    // `effect` is still live here: one dead object is enough for a refusal, which comes back as an
    // id that tests false.
    EXPECT_FALSE(d.addFilter(content, effect, 0));
}

}  // namespace
}  // namespace vx
