// A shuttle: objects of the floor's object list that a repeating timer sends
// to their step places and, a fixed delay after each step, to their return
// places, from one period after the show until the floor is left. It serves
// the lava shuttle and the lava sweep (along x) and the moving spikes (along
// y); a floor gives only its movers and its timing. Every leg starts from
// where its object is drawn, and the movers kill or bounce where they are
// drawn, on every frame.
#pragma once
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/subscription.h"
#include "game/floors/level_mechanic.h"
#include "game/floors/level_record.h"
#include "game/floors/mechanics/axis.h"

namespace game {

struct ShuttleMover {
    std::string name;  // an object of the object list, which gives its built place
    Axis axis;
    float stepTo;    // where each step takes it
    float returnTo;  // where each return takes it
};

struct ShuttleTiming {
    double periodMs;       // between steps; the first comes one period after the show
    double tweenMs;        // each leg
    double returnDelayMs;  // from a step to its return
    // Out in the first half of each period, back in the second.
    static ShuttleTiming halves(double periodMs) { return {periodMs, periodMs / 2, periodMs / 2}; }
};

class Shuttle : public LevelMechanic {
public:
    Shuttle(std::vector<ShuttleMover> movers, ShuttleTiming timing);

    void showActions(LevelVisit& visit) override;
    void builtActions(LevelVisit& visit) override;
    void leaveActions(LevelVisit& visit) override;

    // One step (MoveThem, MoveLava): every mover leaves for its step place,
    // and the return is timed.
    void step(LevelVisit& visit);

private:
    void returnLeg(LevelVisit& visit);
    void tweenEach(LevelVisit& visit, float ShuttleMover::*to);

    std::vector<ShuttleMover> movers_;
    ShuttleTiming timing_;
    vx::Subscription stepTimer_;    // movetimer / moveTimer of this visit
    vx::Subscription returnTimer_;  // backTimer / timerBakat: the latest return; the delay is
                                    // shorter than the period, so it is the only one pending
};

MechanicFactory shuttle(std::vector<ShuttleMover> movers, ShuttleTiming timing);

}  // namespace game
