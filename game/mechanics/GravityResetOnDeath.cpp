/*
 * Restores normal gravity as a death action, so that gravity changed during the attempt does not
 * last beyond it.
 */
#include "game/mechanics/GravityResetOnDeath.h"

#include "game/Game.h"
#include "game/LevelVisit.h"
#include "game/mechanics/Gravity.h"

namespace game {

void GravityResetOnDeath::deathActions(LevelVisit& visit) { setNormalGravity(visit.game().engine.physics); }

MechanicFactory gravityResetOnDeath() {
    return [] { return std::make_unique<GravityResetOnDeath>(); };
}

}  // namespace game
