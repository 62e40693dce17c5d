/*
 * Hangs one handler on several named objects and holds the subscriptions; a name without an object
 * is logged and skipped.
 */
#include "game/floors/mechanics/mechanic_listeners.h"

#include "engine/log.h"
#include "game/floors/level_visit.h"
#include "game/runtime/game.h"

namespace game {

void MechanicListeners::attach(LevelVisit& visit, const std::vector<std::string>& names, const char* what,
                               Handler handler) {
    for (const std::string& name : names) {
        const vx::ObjectId object = visit.objects()[name];
        if (!object) {
            vx::LogStream(vx::unprefixed("MechanicListeners"))
                << visit.record().sceneName << ": no " << what << ' ' << name << " in the object list";
            continue;
        }
        // The listener refers to the visit without owning it, so removeAll must run before the
        // visit is destroyed.
        held_.push_back(visit.game().engine.physics.subscribeCollision(
            object, [&visit, handler, object](const vx::CollisionEvent& event) { handler(visit, object, event); }));
    }
}

}  // namespace game
