// Every level record built so far, and lookup by scene name.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/floors/LevelRecord.h"

namespace game {

std::vector<LevelRecord> levelRecords();
std::optional<LevelRecord> levelRecord(const std::string& sceneName);

}  // namespace game
