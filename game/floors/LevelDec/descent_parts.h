// The descent's platform with its strip: on the green floors' blocks and
// dividers the underside strip lies on the platform's lower edge, not a unit
// below it as floor_parts.h puts it.
#pragma once
#include <string>
#include <vector>

#include "game/floors/level_record.h"

namespace game {

// A platform and, right after it, its underside strip: as wide, 1 high,
// centred on the platform's lower edge.
std::vector<LevelObject> platformWithStripOnEdge(const std::string& name, vx::Vec2 size, vx::Vec2 centre);

}  // namespace game
