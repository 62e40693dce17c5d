// Lava: deadly red blocks. The template's death handler serves them, so lava
// needs no mechanic of its own, only its entry in the object list.
#pragma once
#include <string>

#include "game/floors/level_record.h"

namespace game {

LevelObject lava(std::string name, vx::Vec2 size, vx::Vec2 centre);

}  // namespace game
