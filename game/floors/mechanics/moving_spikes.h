// Moving spikes: spikes of the floor's object list that a shuttle moves along
// y, out and home. A floor gives only its spikes and its timing.
#pragma once
#include <string>
#include <vector>

#include "game/floors/level_record.h"
#include "game/floors/mechanics/shuttle.h"

namespace game {

struct MovingSpike {
    std::string name;  // a spike of the object list, which gives its built position
    float outY;        // where each move step takes it
    float homeY;       // where each return step brings it back
};

MechanicFactory movingSpikes(const std::vector<MovingSpike>& spikes, ShuttleTiming timing);

}  // namespace game
