// The collision shape a display object gets when it is given a body: its
// scaled width x height box, or a circle, in metres.
#pragma once
#include <optional>

#include "engine/display.h"
#include "engine/physics.h"

namespace vx {

struct BodyShape {
    float halfWidth = 0, halfHeight = 0;  // metres, for a box
    float radius = 0;                     // metres; > 0 makes it a circle
};

// The circle of def.radius if set; else the object's box (a circle object
// without a box uses its own radius). Nothing for shapes too small to solve.
std::optional<BodyShape> bodyShapeFor(const DisplayObject& object, const BodyDef& def);

}  // namespace vx
