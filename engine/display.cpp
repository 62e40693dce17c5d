/*
 * Builds and edits the object tree, in which parent and child refer to each other by handle, so
 * adding, moving or removing an object has to update both ends. The new... calls fill in a
 * DisplayObject and pass it to create, which settles the parent, stores the object and links it.
 * Removal unlinks the top object, erases its subtree, drops filters that lost an object and only
 * then tells the observers. Internal edits go through objects_ directly, so they leave no entry in
 * the handed-out notes that takeHandedOut empties.
 */
#include "engine/display.h"

#include "engine/log.h"
#include "engine/text_metrics.h"

#include <algorithm>
#include <cstdio>

namespace vx {

// With no default case, a compiler can warn when a new Kind is left out; the final return covers a
// value outside the enumeration.
const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Group: return "group";
        case Kind::Rect: return "rect";
        case Kind::RoundedRect: return "roundedRect";
        case Kind::Circle: return "circle";
        case Kind::Line: return "line";
        case Kind::Text: return "text";
        case Kind::Image: return "image";
    }
    return "unknown";
}

// Room for a floor and what plays over it, so that building one moves no object in memory.
constexpr std::size_t kExpectedObjects = 128;

// The stage bypasses create, which would need a parent for it. Its own parent stays empty, and
// that is what ends the upward walks.
Display::Display() {
    objects_.reserve(kExpectedObjects);
    handedOut_.reserve(kExpectedObjects);
    stage_ = insertObject(DisplayObject{});
}

// Keeps handedOut_ long enough to be indexed by any live slot: with 3 entries, an object in slot 5
// grows it to 6, the added ones 0. Objects must be stored through here, since get reads the mark
// unchecked.
ObjectId Display::insertObject(DisplayObject&& object) {
    const ObjectId id = objects_.insert(std::move(object));
    if (id.index >= handedOut_.size()) handedOut_.resize(id.index + 1);
    return id;
}

ObjectId Display::create(ObjectId parent, DisplayObject&& object) {
    if (!parent) parent = stage_;
    const DisplayObject* p = objects_.get(parent);
    if (!p || p->kind != Kind::Group) {
        logf("display", "parent is not a live group; placing the new %s on the stage", kindName(object.kind));
        parent = stage_;
    }
    object.parent = parent;
    ObjectId id = insertObject(std::move(object));
    objects_.get(parent)->children.push_back(id);  // after the insert: it may move the slots
    return id;
}

// Clearing comes before the swap because the caller's vector becomes the next list; its old
// indices would otherwise count as new notes. Passing the same vector each time reuses both
// buffers. Marks are reset along with the list, or get would never list those slots again.
void Display::takeHandedOut(std::vector<std::uint32_t>& into) {
    into.clear();
    std::swap(into, handedOutList_);
    for (std::uint32_t index : into) handedOut_[index] = 0;
}

ObjectId Display::newGroup(ObjectId parent) { return create(parent, DisplayObject{}); }

ObjectId Display::newRect(ObjectId parent, float x, float y, float w, float h) {
    DisplayObject o;
    o.kind = Kind::Rect;
    o.x = x, o.y = y, o.width = w, o.height = h;
    return create(parent, std::move(o));
}

ObjectId Display::newRoundedRect(ObjectId parent, float x, float y, float w, float h, float radius) {
    DisplayObject o;
    o.kind = Kind::RoundedRect;
    o.x = x, o.y = y, o.width = w, o.height = h, o.cornerRadius = radius;
    return create(parent, std::move(o));
}

ObjectId Display::newCircle(ObjectId parent, float x, float y, float radius) {
    DisplayObject o;
    o.kind = Kind::Circle;
    o.x = x, o.y = y, o.radius = radius;
    return create(parent, std::move(o));
}

ObjectId Display::newLine(ObjectId parent, float x1, float y1, float x2, float y2) {
    DisplayObject o;
    o.kind = Kind::Line;
    // A line from (10, 20) to (30, 50) is stored at (10, 20) with an offset of (20, 30), so
    // changing x and y moves both ends.
    o.x = x1, o.y = y1, o.lineDx = x2 - x1, o.lineDy = y2 - y1;
    return create(parent, std::move(o));
}

ObjectId Display::newText(ObjectId parent, const std::string& text, float x, float y, const std::string& font,
                          float size) {
    DisplayObject o;
    o.kind = Kind::Text;
    o.x = x, o.y = y, o.text = text, o.font = font, o.fontSize = size;
    const TextBox box = estimateTextBox(text, size);
    o.width = box.width, o.height = box.height;
    return create(parent, std::move(o));
}

ObjectId Display::newImage(ObjectId parent, const std::string& file, float x, float y, float w, float h) {
    DisplayObject o;
    o.kind = Kind::Image;
    o.x = x, o.y = y, o.width = w, o.height = h, o.imageFile = file;
    return create(parent, std::move(o));
}

// Leaves the object alive but outside the tree, so the caller must give it a new parent or erase
// it. The order of its former siblings is kept.
void Display::detach(ObjectId id) {
    DisplayObject* o = objects_.get(id);
    if (!o) return;
    if (DisplayObject* p = objects_.get(o->parent)) std::erase(p->children, id);
    o->parent = {};
}

// The id must be live and already detached: its children are read unchecked, and no parent's list
// is touched here. For a group A holding B and C, the order is B, C, A. Observers receive handles
// that no longer resolve, useful as keys but not for reading the object.
void Display::removeSubtree(ObjectId id) {
    std::vector<ObjectId> removed;  // children before their parent
    auto collect = [&](auto& self, ObjectId node) -> void {
        for (ObjectId child : objects_.get(node)->children) self(self, child);
        removed.push_back(node);
    };
    collect(collect, id);

    // The whole subtree is gone before anyone hears of it, so an observer that
    // looks around sees a consistent tree.
    for (ObjectId node : removed) objects_.erase(node);
    // Gathered first and erased afterwards, so the filter map does not change while it is being
    // walked.
    std::vector<FilterId> orphaned;
    filters_.forEach([&](FilterId fid, FilterInstance& f) {
        if (!exists(f.content) || !exists(f.effect)) orphaned.push_back(fid);
    });
    for (FilterId fid : orphaned) filters_.erase(fid);

    // By index, from a copy: an observer may register another observer.
    for (ObjectId node : removed)
        for (std::size_t i = 0; i < removalOrder_.size(); ++i)
            if (const auto* observer = removalObservers_.get(removalOrder_[i])) {
                std::function<void(ObjectId)> notify = *observer;
                notify(node);
            }
}

void Display::remove(ObjectId id) {
    if (!exists(id)) return;
    if (id == stage_) {
        logf("display", "the stage cannot be removed");
        return;
    }
    // Detaching needs the object's parent handle, so it must precede the erasing; otherwise the
    // parent would keep a stale child.
    detach(id);
    removeSubtree(id);
}

// Inserting an object into the group it is already in brings it to the top. Its x and y are left
// alone, so under a group placed elsewhere it shows up elsewhere on the stage.
void Display::insert(ObjectId group, ObjectId object) {
    if (!group) group = stage_;
    const DisplayObject* g = objects_.get(group);
    if (!g || !exists(object) || object == stage_) return;
    if (g->kind != Kind::Group) {
        logf("display", "cannot insert into a %s; only groups hold objects", kindName(g->kind));
        return;
    }
    // If A holds B, putting A into B would close a loop, and walks up the parents, such as
    // stagePosition, would never end.
    if (object == group || isAncestor(object, group)) {
        logf("display", "cannot insert a group into itself");
        return;
    }
    detach(object);
    objects_.get(object)->parent = group;
    objects_.get(group)->children.push_back(object);
}

// The reference points into the group itself, so copy the list before creating, inserting or
// removing objects while walking it.
const std::vector<ObjectId>& Display::children(ObjectId group) const {
    const DisplayObject* g = get(group ? group : stage_);
    return g ? g->children : noChildren_;
}

// An object is not its own ancestor, which is why insert tests for equality separately.
bool Display::isAncestor(ObjectId ancestor, ObjectId object) const {
    if (!exists(ancestor)) return false;
    for (const DisplayObject* o = get(object); o && o->parent; o = get(o->parent))
        if (o->parent == ancestor) return true;
    return false;
}

// Adds up positions only; rotation and scale of the groups play no part. An object at (5, 5) in a
// group at (100, 50) on a stage at (0, 0) gives (105, 55).
Vec2 Display::stagePosition(ObjectId id) const {
    Vec2 at;
    for (const DisplayObject* o = get(id); o; o = get(o->parent)) {
        at.x += o->x;
        at.y += o->y;
    }
    return at;
}

// The filter lasts until removeFilter or until either object is removed, whichever comes first.
FilterId Display::addFilter(ObjectId content, ObjectId effect, double startTimeMs) {
    if (!exists(content) || !exists(effect)) {
        logf("display", "a filter needs live content and effect objects");
        return {};
    }
    return filters_.insert(FilterInstance{content, effect, startTimeMs});
}

void Display::removeFilter(FilterId id) { filters_.erase(id); }

std::vector<FilterInstance> Display::filters() const {
    std::vector<FilterInstance> all;
    filters_.forEach([&](FilterId, const FilterInstance& f) { all.push_back(f); });
    return all;
}

// True only for the content group itself, not for objects inside it.
bool Display::isFilterContent(ObjectId group) const {
    if (!exists(group)) return false;
    bool found = false;
    filters_.forEach([&](FilterId, const FilterInstance& f) { found = found || f.content == group; });
    return found;
}

// The map owns the functions while removalOrder_ keeps them in order of registration. One
// registered during a notification joins the end and is still told of the object being reported.
Subscription Display::observeRemovals(std::function<void(ObjectId)> observer) {
    const ListenerId id = removalObservers_.insert(std::move(observer));
    removalOrder_.push_back(id);
    return subscriptions_.make([this, id] {
        if (removalObservers_.erase(id)) std::erase(removalOrder_, id);
    });
}

}  // namespace vx
