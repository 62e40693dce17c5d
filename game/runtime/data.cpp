/*
 * Copies climb and descend progress between the shared state and storage, a separate file for
 * each. Starting only clears both values, so a load must come before anything relies on saved
 * progress.
 */
#include "game/runtime/data.h"

#include "game/runtime/game.h"
#include "game/runtime/saved_value.h"

namespace game {

void Data::start() {
    game_.state.UnlockedLevels.reset();
    game_.state.UnlockedLevelsDec.reset();
}

void Data::loadUnlockedLevel() {
    loadSavedValue(game_.engine.storage, savedFiles::UnlockedLevels, game_.state.UnlockedLevels);
}

void Data::saveUnlockedLevel() {
    saveSavedValue(game_.engine.storage, savedFiles::UnlockedLevels, game_.state.UnlockedLevels);
}

void Data::loadUnlockedLevelDec() {
    loadSavedValue(game_.engine.storage, savedFiles::UnlockedLevelsDec, game_.state.UnlockedLevelsDec);
}

void Data::saveUnlockedLevelDec() {
    saveSavedValue(game_.engine.storage, savedFiles::UnlockedLevelsDec, game_.state.UnlockedLevelsDec);
}

void Data::loadUnlockedLevelFirstDec() {
    // The zero goes in first, since the save writes what the state holds.
    game_.state.UnlockedLevelsDec = 0;
    saveUnlockedLevelDec();
}

}  // namespace game
