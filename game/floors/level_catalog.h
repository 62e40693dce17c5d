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
// The same record, for the games that play its scene: every game shares it, so a new game (the solver makes
// one for each attempt) copies none. Null for a name no floor has.
std::shared_ptr<const LevelRecord> sharedLevelRecord(const std::string& sceneName);

}  // namespace game
