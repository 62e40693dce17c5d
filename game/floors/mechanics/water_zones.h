// Water zones: translucent sensor rectangles that reverse gravity while the
// square is inside them, so it rises through the water and bobs about its
// upper edge. A floor lists its zones in its object list (waterZone) and
// names them once in its mechanics. The zones the square is in are counted,
// so leaving one of two that overlap keeps gravity reversed; a death, which
// takes the square out of every zone, clears the count.
#pragma once
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/physics.h"
#include "game/floors/level_mechanic.h"
#include "game/floors/level_record.h"
#include "game/floors/mechanics/mechanic_listeners.h"

namespace game {

namespace kinds {
inline constexpr KindRule waterZone{
    .name = "water zone", .body = KindBody::KinematicSensor, .tint = KindTint::Translucent, .hitTestable = true};
}  // namespace kinds

LevelObject waterZone(std::string name, vx::Vec2 size, vx::Vec2 centre);

class WaterZones : public LevelMechanic {
public:
    explicit WaterZones(std::vector<std::string> zones);

    void attachListeners(LevelVisit& visit) override;
    void deathActions(LevelVisit& visit) override;
    void leaveActions(LevelVisit& visit) override;

    // The listener shared by every zone of the floor.
    void waterCollision(LevelVisit& visit, const vx::CollisionEvent& event);

private:
    std::vector<std::string> zones_;
    MechanicListeners listeners_;
    int zonesAround_ = 0;  // the zones the square is in
};

MechanicFactory waterZones(std::vector<std::string> zones);

}  // namespace game
