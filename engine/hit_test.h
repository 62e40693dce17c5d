// Which display objects lie under a point. Only the display stage takes hits:
// filter content groups are drawn through their filter and never hit-tested.
// An object is hit inside its own shape if it is visible (alpha above 0, all
// groups above it visible) or marked hit-testable.
#pragma once
#include <vector>

#include "engine/display.h"

namespace vx {

// Topmost first: later children before earlier ones, groups searched in place.
std::vector<ObjectId> objectsAt(const Display& display, float x, float y);

}  // namespace vx
