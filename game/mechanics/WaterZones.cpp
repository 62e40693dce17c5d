/*
 * Switches the physics to water gravity while something is in contact with one of the named zones.
 * Listeners are attached from the zone names when the visit asks for them and taken off again on
 * leaving.
 */
#include "game/mechanics/WaterZones.h"

#include <iostream>

#include "game/Game.h"
#include "game/LevelVisit.h"
#include "game/mechanics/Gravity.h"

namespace game {

LevelObject waterZone(std::string name, Size size, Point centre) {
    return {std::move(name), &kinds::waterZone, size, centre};
}

WaterZones::WaterZones(std::vector<std::string> zones) : zones_(std::move(zones)) {}

void WaterZones::attachListeners(LevelVisit& visit) {
    for (const std::string& name : zones_) {
        const vx::ObjectId zone = visit.objects()[name];
        // A name without an object is reported and skipped, and the remaining zones still get
        // their listeners.
        if (!zone) {
            std::cerr << visit.record().sceneName << ": no water zone " << name << " in the object list\n";
            continue;
        }
        listeners_.push_back(visit.game().engine.physics.onCollision(
            zone, visit.guarded([this](LevelVisit& v, const vx::CollisionEvent& event) { waterCollision(v, event); })));
    }
}

void WaterZones::waterCollision(LevelVisit& visit, const vx::CollisionEvent& event) {
    vx::Physics& physics = visit.game().engine.physics;
    // Every phase other than Began counts as leaving the water.
    if (event.phase == vx::CollisionPhase::Began)
        setWaterGravity(physics);
    else
        setNormalGravity(physics);
}

void WaterZones::leaveActions(LevelVisit& visit) {
    // The callbacks capture this mechanic, so they must not stay registered after it has gone.
    for (vx::ListenerId id : listeners_) visit.game().engine.physics.removeListener(id);
    listeners_.clear();
}

MechanicFactory waterZones(std::vector<std::string> zones) {
    return [zones] { return std::make_unique<WaterZones>(zones); };
}

}  // namespace game
