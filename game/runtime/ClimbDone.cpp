#include "game/runtime/ClimbDone.h"

#include "game/runtime/Game.h"
#include "game/runtime/savedValue.h"

namespace game {

ClimbDone::ClimbDone(Game& game) : game_(game) { game_.state.Climbdone.reset(); }

void ClimbDone::done() {
    game_.state.Climbdone = 1;
    saveSavedValue(game_.engine.storage, savedFiles::Climbdone, game_.state.Climbdone);
}

void ClimbDone::load() { loadSavedValue(game_.engine.storage, savedFiles::Climbdone, game_.state.Climbdone); }

}  // namespace game
