/*
 * Switches the bodies of the named objects to kinematic, passing over an object without a body, so
 * a list may include purely drawn ones.
 */
#include "game/floors/mechanics/KinematicMovers.h"

#include "game/floors/LevelVisit.h"
#include "game/runtime/Game.h"

namespace game {

void makeKinematic(LevelVisit& visit, const std::vector<std::string>& names) {
    vx::Physics& physics = visit.game().engine.physics;
    for (const std::string& name : names)
        if (const vx::ObjectId object = visit.objects()[name]; physics.hasBody(object))
            physics.setBodyType(object, vx::BodyType::Kinematic);
}

}  // namespace game
