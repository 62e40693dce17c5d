/*
 * Looks up each named object in the visit and makes its body kinematic; an object without a body
 * is left as it is.
 */
#include "game/floors/mechanics/kinematic_movers.h"

#include "game/floors/level_visit.h"
#include "game/runtime/game.h"

namespace game {

void makeKinematic(LevelVisit& visit, const std::vector<std::string>& names) {
    vx::Physics& physics = visit.game().engine.physics;
    for (const std::string& name : names)
        if (const vx::ObjectId object = visit.objects()[name]; physics.hasBody(object))
            physics.setBodyType(object, vx::BodyType::Kinematic);
}

}  // namespace game
