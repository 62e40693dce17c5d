/*
 * Finds the objects whose own shape contains a point by walking the stage's tree depth first,
 * adding up positions on the way down. The offset from an object's centre to the point is turned
 * into that object's unrotated frame and tested there as a box or an ellipse. Children are walked
 * backwards, so the result comes out topmost first without sorting.
 */
#include "engine/hit_test.h"

#include <cmath>
#include <numbers>

namespace vx {
namespace {

// The point relative to the object's centre, in the object's own unrotated frame.
Vec2 toLocal(const DisplayObject& o, float dx, float dy) {
    if (o.rotation == 0) return {dx, dy};
    const float a = o.rotation * std::numbers::pi_v<float> / 180;
    const float c = std::cos(a), s = std::sin(a);
    // Turns the offset by minus the rotation: at 90 degrees (0, 10) becomes (10, 0), up to
    // rounding.
    return {c * dx + s * dy, -s * dx + c * dy};
}

bool shapeContains(const DisplayObject& o, float dx, float dy) {
    const auto [lx, ly] = toLocal(o, dx, dy);
    // Absolute values, so a mirrored object (negative scale) still has a positive extent to hit.
    const float sx = std::fabs(o.xScale), sy = std::fabs(o.yScale);
    switch (o.kind) {
        case Kind::Rect:
        case Kind::RoundedRect:
        case Kind::Image:
        case Kind::Text: {
            const float halfW = o.width * sx / 2, halfH = o.height * sy / 2;
            return halfW > 0 && halfH > 0 && std::fabs(lx) <= halfW && std::fabs(ly) <= halfH;
        }
        case Kind::Circle: {
            // Unequal scales make an ellipse: radius 10 with scales 2 and 1 gives radii 20 and 10,
            // and (12, 6) is inside at 0.36 + 0.36.
            const float rx = o.radius * sx, ry = o.radius * sy;
            if (rx <= 0 || ry <= 0) return false;
            return (lx / rx) * (lx / rx) + (ly / ry) * (ly / ry) <= 1;
        }
        case Kind::Group:
        case Kind::Line: return false;
    }
    return false;
}

void collect(const Display& display, ObjectId group, float originX, float originY, bool shown, float x, float y,
             std::vector<ObjectId>& hits) {
    const auto& children = display.children(group);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayObject* o = display.get(*it);
        if (!o) continue;
        const float cx = originX + o->x, cy = originY + o->y;
        if (o->kind == Kind::Group) {
            // A hidden group is still searched, because a hit-testable object in it takes hits;
            // `shown` carries the hiding down.
            if (!display.isFilterContent(*it)) collect(display, *it, cx, cy, shown && o->visible, x, y, hits);
            continue;
        }
        const bool takesHits = o->hitTestable || (shown && o->visible && o->alpha > 0);
        if (takesHits && shapeContains(*o, x - cx, y - cy)) hits.push_back(*it);
    }
}

}  // namespace

std::vector<ObjectId> objectsAt(const Display& display, float x, float y) {
    std::vector<ObjectId> hits;
    const DisplayObject* stage = display.get(display.stage());
    collect(display, display.stage(), stage->x, stage->y, stage->visible, x, y, hits);
    return hits;
}

}  // namespace vx
