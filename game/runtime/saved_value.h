// The saved-value idiom: one global mirrored in one JSON file of the documents
// directory, a bare whole number while set and an empty table ([]) while not.
// Each file accepts only its own range; anything else in it reads as not set.
#pragma once
#include <optional>

#include "engine/storage.h"
#include "game/runtime/tower_height.h"

namespace game {

struct SavedFile {
    const char* name;
    int min, max;  // the whole numbers the file may hold
};

namespace savedFiles {
// Progress may reach the last floor of each mode opened: the Top Floor, the Bottom floor.
inline constexpr SavedFile UnlockedLevels{"UnlockedLevels.json", 0, kClimbLevels - 1};
inline constexpr SavedFile UnlockedLevelsDec{"UnlockedLevelsDec.json", 0, kBottomFloor - 1};
inline constexpr SavedFile numberOfCoins{"numberOfCoins.json", 0, 9};
// Far more lives than any run earns, and far from where int arithmetic breaks.
inline constexpr SavedFile numberOfLifes{"numberOfLifes.json", -1'000'000, 1'000'000};
inline constexpr SavedFile coinCheck{"coinCheck.json", 1, 1};
inline constexpr SavedFile Climbdone{"Climbdone.json", 1, 1};
inline constexpr SavedFile firstPlay{"firstPlay.json", 22, 22};
inline constexpr SavedFile soundChoice{"soundChoice.json", 1, 2};
inline constexpr SavedFile colorCheck{"colorCheck.json", 1, 2};

inline constexpr SavedFile all[] = {UnlockedLevels, UnlockedLevelsDec, numberOfCoins, numberOfLifes, coinCheck,
                                    Climbdone,      firstPlay,         soundChoice,   colorCheck};
}  // namespace savedFiles

// A missing file, or one that cannot be read or decoded, leaves `global` as it
// was; an empty table or a value out of the file's range makes it not set.
// Every file that is there but wrong is named once on stderr, however many
// places load it (see vx::Storage); a missing one is not named.
void loadSavedValue(const vx::Storage& storage, const SavedFile& file, std::optional<int>& global);

// A count (not set counts as 0) changed by `change` and held to the file's
// range, so no sum can leave what the file may hold.
int changedWithin(const SavedFile& file, const std::optional<int>& count, int change);

// Replaces the file atomically; false (and one stderr line) if it could not.
bool saveSavedValue(vx::Storage& storage, const SavedFile& file, std::optional<int> value);

}  // namespace game
