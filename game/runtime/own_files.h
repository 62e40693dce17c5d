// The game's own files in the documents directory as a snapshot shows them:
// each save file's text, and the settings with the advertising app key masked
// (a settings file that does not read as JSON may hold a key anywhere, so its
// text is not shown). Nothing else there is listed: a script's own snapshots
// and pictures would otherwise be copied into every later snapshot.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/storage.h"

namespace game {

inline constexpr const char* kMaskedAdAppKey = "(hidden)";

// File name -> its text, or null when it cannot be read or shown (named once on
// stderr by the storage); missing files are left out, and so is everything
// when the storage keeps its values in memory only.
nlohmann::json describeOwnFiles(const vx::Storage& storage);

}  // namespace game
