#include "game/frontend/menu_new_run.h"

#include "game/runtime/coinCounter.h"
#include "game/runtime/data.h"
#include "game/runtime/game.h"
#include "game/runtime/lifes.h"
#include "game/runtime/saved_value.h"

namespace game {

namespace {
constexpr int kRunInProgress = 22;
}  // namespace

void loadTableFirst(Game& game) { loadSavedValue(game.engine.storage, savedFiles::firstPlay, game.state.firstPlay); }

bool saveTableFirst(Game& game) {
    return saveSavedValue(game.engine.storage, savedFiles::firstPlay, game.state.firstPlay);
}

void applyNewRunRule(Game& game) {
    GameState& s = game.state;
    s.firstPlay.reset();
    loadTableFirst(game);
    if (s.firstPlay) return;
    // The marker goes last: a run cut short before it is started afresh at the
    // next show, and a marker on disk always has its run's values beside it.
    s.UnlockedLevels = 0;
    game.data().saveUnlockedLevel();
    game.coinCounter().zeroCoins();
    game.coinCounter().JUSTsaveCoins();
    game.lifes().lifeStart();
    game.lifes().JUSTsaveLifes();
    s.firstPlay = kRunInProgress;
    saveTableFirst(game);
}

void raiseSpentLives(Game& game) {
    GameState& s = game.state;
    if (countOf(s.numberOfLifes) > 0) return;
    s.numberOfLifes = 1;
    game.lifes().JUSTsaveLifes();
}

}  // namespace game
