/*
 * A death hook that undoes whatever gravity the visit had set, by giving the physics world the
 * normal one again.
 */
#include "game/floors/mechanics/gravity_reset_on_death.h"

#include "game/floors/level_visit.h"
#include "game/floors/mechanics/gravity.h"
#include "game/runtime/game.h"

namespace game {

void GravityResetOnDeath::deathActions(LevelVisit& visit) { setNormalGravity(visit.game().engine.physics); }

MechanicFactory gravityResetOnDeath() {
    return [] { return std::make_unique<GravityResetOnDeath>(); };
}

}  // namespace game
