// Darkness zones: black sensor rectangles that hide part of the play field and
// turn transparent while the square is inside them. A floor lists its zones in
// its object list (darknessZone) and names them once in its mechanics.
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
// Its alpha changes only its look: at any alpha the sensor goes on reporting.
inline constexpr KindRule darknessZone{
    .name = "darkness zone", .fill = vx::Color{0, 0, 0, 1}, .body = KindBody::KinematicSensor};
}  // namespace kinds

LevelObject darknessZone(std::string name, vx::Vec2 size, vx::Vec2 centre);

class DarknessZones : public LevelMechanic {
public:
    // The zones of the object list, by name, in the order they go dark at a death.
    explicit DarknessZones(std::vector<std::string> zones);

    void attachListeners(LevelVisit& visit) override;
    void deathActions(LevelVisit& visit) override;
    void leaveActions(LevelVisit& visit) override;

    // The listener of one zone (CollisionClear1 of the first, CollisionClear2 of
    // the second, ...): clears as the square comes in, darkens as it leaves.
    void CollisionClear(LevelVisit& visit, vx::ObjectId zone, const vx::CollisionEvent& event);

private:
    std::vector<std::string> zones_;
    MechanicListeners listeners_;
};

MechanicFactory darknessZones(std::vector<std::string> zones);

}  // namespace game
