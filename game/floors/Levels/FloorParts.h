// Object-list entries that one floor repeats from another, taken by name from
// the record that first has them, so each layout is written once.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/floors/LevelRecord.h"

namespace game {

// The named entries of the record's object list, in the order asked for.
std::vector<LevelObject> objectsOf(const LevelRecord& record, std::initializer_list<std::string_view> names);

// A platform of height h and, right after it, its underside strip: as wide,
// 1 high, at the platform's lower edge + 1.
std::vector<LevelObject> platformWithStrip(const std::string& name, vx::Vec2 size, vx::Vec2 centre);

// One object list from pieces, in drawing order.
std::vector<LevelObject> join(std::initializer_list<std::vector<LevelObject>> pieces);

}  // namespace game
