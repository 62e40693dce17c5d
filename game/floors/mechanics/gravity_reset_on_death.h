// A death restores normal gravity at once: the square may die inside water,
// and its removal reports no end of that contact.
#pragma once
#include "game/floors/level_mechanic.h"
#include "game/floors/level_record.h"

namespace game {

class GravityResetOnDeath : public LevelMechanic {
public:
    void deathActions(LevelVisit& visit) override;
};

MechanicFactory gravityResetOnDeath();

}  // namespace game
