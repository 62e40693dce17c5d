// Moving spikes: spikes of the floor's object list that a repeating timer
// tweens out along y and back, from one period after the show until the floor
// is left. A spike's body follows its picture, so it kills where it is drawn.
// A floor gives only its spikes and its timing.
#pragma once
#include <string>
#include <vector>

#include "engine/handle.h"
#include "game/floors/LevelMechanic.h"
#include "game/floors/LevelRecord.h"

namespace game {

struct MovingSpike {
    std::string name;  // a spike of the object list, which gives its built position
    float outY;        // where each move step takes it
    float homeY;       // where each return step brings it back
};

struct MovingSpikesTiming {
    double periodMs;       // between move steps; the first comes one period after the show
    double tweenMs;        // each trip out or home
    double returnDelayMs;  // from a move step to its return step
    // Out in the first half of each period, home in the second.
    static MovingSpikesTiming halves(double periodMs) { return {periodMs, periodMs / 2, periodMs / 2}; }
};

class MovingSpikes : public LevelMechanic {
public:
    MovingSpikes(std::vector<MovingSpike> spikes, MovingSpikesTiming timing);

    void showActions(LevelVisit& visit) override;
    void builtActions(LevelVisit& visit) override;
    void leaveActions(LevelVisit& visit) override;

private:
    void moveStep(LevelVisit& visit);
    void returnStep(LevelVisit& visit);
    void tweenEach(LevelVisit& visit, float MovingSpike::*toY);

    std::vector<MovingSpike> spikes_;
    MovingSpikesTiming timing_;
    vx::TimerId spikeTime_;      // the repeating move timer of this visit
    vx::TimerId spikeTimeBack_;  // the latest return timer; the delay is shorter than the period, so one suffices
};

MechanicFactory movingSpikes(std::vector<MovingSpike> spikes, MovingSpikesTiming timing);

}  // namespace game
