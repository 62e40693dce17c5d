/*
 * Turns an object's scaled size, or the body definition's own radius, into a circle or box in
 * metres, and gives nothing when the result is too thin to simulate.
 */
#include "engine/body_shape.h"

#include <cmath>
#include <cstdio>

#include "engine/log.h"

namespace vx {
namespace {

// Box2D welds polygon corners closer than a few millimetres; keep well above that.
constexpr float kMinSizeUnits = 0.1f;

float metres(float units) { return units / Physics::kUnitsPerMetre; }

}  // namespace

std::optional<BodyShape> bodyShapeFor(const DisplayObject& object, const BodyDef& def) {
    float xScale = std::fabs(object.xScale), yScale = std::fabs(object.yScale);
    BodyShape shape;
    if (def.radius > 0) {
        shape.radius = metres(def.radius);
    } else if (object.width <= 0 && object.height <= 0 && object.radius > 0) {
        // A circle stays round under uneven scaling by taking the larger factor: radius 10 at
        // scales 2 and -3 becomes 30 units.
        shape.radius = metres(object.radius * std::fmax(xScale, yScale));
    } else {
        shape.halfWidth = metres(object.width * xScale / 2);
        shape.halfHeight = metres(object.height * yScale / 2);
    }
    bool isCircle = shape.radius > 0;
    float smallest = isCircle ? 2 * shape.radius : 2 * std::fmin(shape.halfWidth, shape.halfHeight);
    // Measured in units across the full thickness, so a 50 x 0.05 box is refused for its thin
    // side.
    if (!(smallest * Physics::kUnitsPerMetre >= kMinSizeUnits)) {  // also rejects NaN
        logf("physics", "%s '%s' is too small for a body (%g x %g units); no body made", kindName(object.kind),
             def.myName.c_str(), object.width * xScale, object.height * yScale);
        return std::nullopt;
    }
    return shape;
}

}  // namespace vx
