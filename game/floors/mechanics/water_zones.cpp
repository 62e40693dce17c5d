/*
 * Keeps the water gravity on while the square touches at least one zone. One listener serves the
 * whole list of names and feeds a single count, which the death actions clear and on which the
 * return to normal gravity depends.
 */
#include "game/floors/mechanics/water_zones.h"

#include "game/floors/level_visit.h"
#include "game/floors/mechanics/gravity.h"
#include "game/runtime/game.h"

namespace game {

LevelObject waterZone(std::string name, vx::Vec2 size, vx::Vec2 centre) {
    return {std::move(name), &kinds::waterZone, size, centre};
}

WaterZones::WaterZones(std::vector<std::string> zones) : zones_(std::move(zones)) {}

void WaterZones::attachListeners(LevelVisit& visit) {
    listeners_.attach(
        visit, zones_, "water zone",
        [this](LevelVisit& v, vx::ObjectId, const vx::CollisionEvent& event) { waterCollision(v, event); });
}

// Entering A then B counts 1, 2; leaving A gives 1 and changes nothing, leaving B gives 0 and
// restores gravity. The test for a positive count keeps an end that arrives after a death from
// driving it below zero.
void WaterZones::waterCollision(LevelVisit& visit, const vx::CollisionEvent& event) {
    vx::Physics& physics = visit.game().engine.physics;
    if (event.phase == vx::CollisionPhase::Began) {
        ++zonesAround_;
        setWaterGravity(physics);
    } else if (zonesAround_ > 0 && --zonesAround_ == 0) {
        setNormalGravity(physics);
    }
}

// The square's removal ends its contacts unreported. The gravity is the
// floor's own death action's to restore, where it has one.
void WaterZones::deathActions(LevelVisit&) { zonesAround_ = 0; }

void WaterZones::leaveActions(LevelVisit&) { listeners_.removeAll(); }

MechanicFactory waterZones(std::vector<std::string> zones) {
    return [zones] { return std::make_unique<WaterZones>(zones); };
}

}  // namespace game
