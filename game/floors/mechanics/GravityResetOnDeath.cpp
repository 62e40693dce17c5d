/*
 * Puts the physics world back under normal gravity at each death, through a mechanic that the
 * factory makes anew on every call.
 */
#include "game/floors/mechanics/GravityResetOnDeath.h"

#include "game/runtime/Game.h"
#include "game/floors/LevelVisit.h"
#include "game/floors/mechanics/Gravity.h"

namespace game {

void GravityResetOnDeath::deathActions(LevelVisit& visit) { setNormalGravity(visit.game().engine.physics); }

MechanicFactory gravityResetOnDeath() {
    return [] { return std::make_unique<GravityResetOnDeath>(); };
}

}  // namespace game
