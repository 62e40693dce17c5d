#include "game/floors/mechanics/darkness_zones.h"

#include "game/floors/level_visit.h"
#include "game/runtime/game.h"
#include "game/runtime/tween_to.h"

namespace game {
namespace {

constexpr double kFadeMs = 300;

// A later fade takes the alpha over from one still running, so a zone always
// ends at the alpha of its latest event.
void fadeTo(LevelVisit& visit, vx::ObjectId zone, float alpha) {
    if (visit.game().engine.display.exists(zone)) visit.game().engine.tweens.to(zone, toAlpha(alpha), kFadeMs);
}

}  // namespace

LevelObject darknessZone(std::string name, vx::Vec2 size, vx::Vec2 centre) {
    return {std::move(name), &kinds::darknessZone, size, centre};
}

DarknessZones::DarknessZones(std::vector<std::string> zones) : zones_(std::move(zones)) {}

void DarknessZones::attachListeners(LevelVisit& visit) {
    listeners_.attach(
        visit, zones_, "darkness zone",
        [this](LevelVisit& v, vx::ObjectId zone, const vx::CollisionEvent& event) { CollisionClear(v, zone, event); });
}

void DarknessZones::CollisionClear(LevelVisit& visit, vx::ObjectId zone, const vx::CollisionEvent& event) {
    fadeTo(visit, zone, event.phase == vx::CollisionPhase::Began ? 0.f : 1.f);
}

// Dark again before the square reappears, whether or not the contact's end
// was reported when the square was removed.
void DarknessZones::deathActions(LevelVisit& visit) {
    for (const std::string& name : zones_) fadeTo(visit, visit.objects()[name], 1);
}

void DarknessZones::leaveActions(LevelVisit&) { listeners_.removeAll(); }

MechanicFactory darknessZones(std::vector<std::string> zones) {
    return [zones] { return std::make_unique<DarknessZones>(zones); };
}

}  // namespace game
