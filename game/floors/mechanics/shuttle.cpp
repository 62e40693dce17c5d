#include "game/floors/mechanics/shuttle.h"

#include <algorithm>

#include "engine/log.h"
#include "game/floors/level_visit.h"
#include "game/floors/mechanics/kinematic_movers.h"
#include "game/runtime/game.h"

namespace game {
namespace {

constexpr double kDefaultPeriodMs = 2000;

// One return timer at a time is all the leave actions cancel, so a return
// must come before the next step.
ShuttleTiming checked(ShuttleTiming timing) {
    const bool sound = timing.periodMs > 0 && timing.tweenMs >= 0 && timing.returnDelayMs >= 0 &&
                       timing.returnDelayMs < timing.periodMs;
    if (sound) return timing;
    const double period = timing.periodMs > 0 ? timing.periodMs : kDefaultPeriodMs;
    vx::LogStream("shuttle") << "period " << timing.periodMs << " ms with return delay " << timing.returnDelayMs
                             << " ms cannot run; using half of " << period << " ms for both";
    return ShuttleTiming::halves(period);
}

}  // namespace

Shuttle::Shuttle(std::vector<ShuttleMover> movers, ShuttleTiming timing)
    : movers_(std::move(movers)), timing_(checked(timing)) {}

void Shuttle::showActions(LevelVisit& visit) {
    stepTimer_ = visit.game().engine.timers.subscribeAfter(
        timing_.periodMs, [this, &visit] { step(visit); }, vx::Timers::kForever);
}

// A mover the object list lacks would only be asked to move, and refuse, at
// every step: say so once and leave it out.
void Shuttle::builtActions(LevelVisit& visit) {
    std::erase_if(movers_, [&visit](const ShuttleMover& mover) {
        if (visit.objects()[mover.name]) return false;
        vx::LogStream(vx::unprefixed("shuttle"))
            << visit.record().sceneName << ": no " << mover.name << " to move in the object list";
        return true;
    });
    std::vector<std::string> names;
    for (const ShuttleMover& mover : movers_) names.push_back(mover.name);
    makeKinematic(visit, names);
}

void Shuttle::step(LevelVisit& visit) {
    tweenEach(visit, &ShuttleMover::stepTo);
    returnTimer_ =
        visit.game().engine.timers.subscribeAfter(timing_.returnDelayMs, [this, &visit] { returnLeg(visit); });
}

void Shuttle::returnLeg(LevelVisit& visit) { tweenEach(visit, &ShuttleMover::returnTo); }

// A new leg takes the property over from a leg still finishing, from where
// the mover is drawn: no jump, no pause.
void Shuttle::tweenEach(LevelVisit& visit, float ShuttleMover::*to) {
    for (const ShuttleMover& mover : movers_)
        visit.game().engine.tweens.to(visit.objects()[mover.name], along(mover.axis, mover.*to), timing_.tweenMs);
}

// A leg under way finishes: the movers stay where it ends until the teardown.
void Shuttle::leaveActions(LevelVisit&) {
    stepTimer_.reset();
    returnTimer_.reset();
}

MechanicFactory shuttle(std::vector<ShuttleMover> movers, ShuttleTiming timing) {
    return [movers, timing] { return std::make_unique<Shuttle>(movers, timing); };
}

}  // namespace game
