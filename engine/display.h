// The display list: a tree of objects under the display stage, placed by their
// centre in their parent's coordinates. Groups keep drawing order (later
// children on top). Removing an object removes its subtree and tells every
// removal observer (tweens, physics, input) so nothing is left dangling.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/handle.h"
#include "engine/slot_map.h"
#include "engine/subscription.h"
#include "engine/vec2.h"

namespace vx {

enum class Kind { Group, Rect, RoundedRect, Circle, Line, Text, Image };
const char* kindName(Kind kind);

enum class TextAlign { Center, Left, Right };

struct Gradient {  // vertical, two stops
    Color top, bottom;
};

struct DisplayObject {
    Kind kind = Kind::Group;
    std::string name;  // the game's name for the object, for snapshots and debugging

    float x = 0, y = 0;            // centre (Line: first point)
    float rotation = 0;            // degrees, clockwise; beside the place, which the physics reads with it
    float width = 0, height = 0;   // Rect, RoundedRect, Image; Text: measured box if known
    float cornerRadius = 0;        // RoundedRect
    float radius = 0;              // Circle
    float lineDx = 0, lineDy = 0;  // Line: second point relative to the first

    Color fill;  // white unless set
    std::optional<Gradient> gradient;
    float strokeWidth = 0;
    Color stroke{0, 0, 0, 1};

    float alpha = 1;
    bool visible = true;
    float xScale = 1, yScale = 1;
    bool hitTestable = false;  // receives touches even while invisible

    std::string text, font;               // Text
    TextAlign align = TextAlign::Center;  // Text: how its lines line up within its box
    float fontSize = 0;
    std::string imageFile;  // Image

    ObjectId parent;
    std::vector<ObjectId> children;  // Group only, in drawing order
};

// One CRT filter instance: draws `content` through the filter as the picture
// held by `effect`. Content groups of a filter are never hit-tested.
struct FilterInstance {
    ObjectId content, effect;
    double startTimeMs = 0;
};
struct FilterTag;
using FilterId = Handle<FilterTag>;

class Display {
public:
    Display();

    ObjectId stage() const { return stage_; }

    // A parent of {} means the display stage. New objects go on top of their parent.
    ObjectId newGroup(ObjectId parent = {});
    ObjectId newRect(ObjectId parent, float x, float y, float w, float h);
    ObjectId newRoundedRect(ObjectId parent, float x, float y, float w, float h, float radius);
    ObjectId newCircle(ObjectId parent, float x, float y, float radius);
    ObjectId newLine(ObjectId parent, float x1, float y1, float x2, float y2);
    ObjectId newText(ObjectId parent, const std::string& text, float x, float y, const std::string& font, float size);
    ObjectId newImage(ObjectId parent, const std::string& file, float x, float y, float w, float h);

    // Every change to an object goes through the pointer this gives, so the
    // display notes the object as maybe moved (see takeHandedOut): take it
    // afresh in the frame you write, as a checked build's physics stops at a
    // body's object moved unnoted. A read through it is noted too; read through
    // the const one. The display's own changes to what groups hold move nothing
    // and are not noted.
    DisplayObject* get(ObjectId id) {
        DisplayObject* o = objects_.get(id);
        if (o && !handedOut_[id.index]) {
            handedOut_[id.index] = 1;
            handedOutList_.push_back(id.index);
        }
        return o;
    }
    const DisplayObject* get(ObjectId id) const { return objects_.get(id); }
    // Write access left out of the notes, for engine code that leaves the
    // object's place and rotation as they are (or, like the physics writing
    // back where its bodies went, knows of the change without being told).
    DisplayObject* getUnnoted(ObjectId id) { return objects_.get(id); }
    bool exists(ObjectId id) const { return objects_.contains(id); }

    // Removes the object and its subtree; stale or empty handles do nothing.
    void remove(ObjectId id);
    // Moves `object` to the top of `group` (out of any group it was in).
    void insert(ObjectId group, ObjectId object);

    const std::vector<ObjectId>& children(ObjectId group) const;
    bool isAncestor(ObjectId ancestor, ObjectId object) const;  // strictly above it
    // Position in stage coordinates: the object's centre offset by its groups' positions.
    Vec2 stagePosition(ObjectId id) const;
    std::size_t objectCount() const { return objects_.size(); }

    FilterId addFilter(ObjectId content, ObjectId effect, double startTimeMs);
    void removeFilter(FilterId id);
    const FilterInstance* filter(FilterId id) const { return filters_.get(id); }
    std::vector<FilterInstance> filters() const;
    bool isFilterContent(ObjectId group) const;

    // The slot indices of the objects handed out for change since the last
    // call, each once, in no set order, into `into` (which it replaces). The
    // physics looks at these alone each frame for bodies moved by code.
    void takeHandedOut(std::vector<std::uint32_t>& into);
    // Whether the object was handed out for change since the notes were last taken.
    bool handedOut(ObjectId id) const { return exists(id) && handedOut_[id.index]; }

    // Called once for every object removed (children before their parent),
    // until the subscription ends.
    [[nodiscard]] Subscription observeRemovals(std::function<void(ObjectId)> observer);

private:
    ObjectId create(ObjectId parent, DisplayObject&& object);
    ObjectId insertObject(DisplayObject&& object);
    void detach(ObjectId id);
    void removeSubtree(ObjectId id);

    SlotMap<ObjectTag, DisplayObject> objects_;
    std::vector<std::uint8_t> handedOut_;       // by slot index: 1 while in the list
    std::vector<std::uint32_t> handedOutList_;  // the slots marked in it
    SlotMap<FilterTag, FilterInstance> filters_;
    SlotMap<ListenerTag, std::function<void(ObjectId)>> removalObservers_;
    std::vector<ListenerId> removalOrder_;
    ObjectId stage_;
    const std::vector<ObjectId> noChildren_;  // what a stale group has
    SubscriptionSource subscriptions_;
};

}  // namespace vx
