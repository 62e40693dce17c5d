// Every floor's record, built once from the floor table, and lookup by scene name.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/floors/level_record.h"

namespace game {

// In the floor table's order: the climb from "Floor 1" up, then the descent.
const std::vector<LevelRecord>& levelRecords();
std::optional<LevelRecord> levelRecord(const std::string& sceneName);

}  // namespace game
