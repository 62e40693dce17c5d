#include "game/runtime/ClimbDone.h"

#include "game/runtime/game.h"
#include "game/runtime/saved_value.h"

namespace game {

void ClimbDone::start() { game_.state.Climbdone.reset(); }

void ClimbDone::done() {
    game_.state.Climbdone = 1;
    saveSavedValue(game_.engine.storage, savedFiles::Climbdone, game_.state.Climbdone);
}

void ClimbDone::load() { loadSavedValue(game_.engine.storage, savedFiles::Climbdone, game_.state.Climbdone); }

}  // namespace game
