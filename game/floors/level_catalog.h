// Every floor's record, built once from the floor table, and lookup by scene name.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/floors/level_record.h"

namespace game {

// In the floor table's order: the climb from "Floor 1" up, then the descent.
const std::vector<LevelRecord>& levelRecords();
std::optional<LevelRecord> levelRecord(const std::string& sceneName);
// The same records, in the same order, for the games that define their scenes: every game shares them, so a
// new game (the solver makes one for each attempt) copies none.
const std::vector<std::shared_ptr<const LevelRecord>>& sharedLevelRecords();

}  // namespace game
