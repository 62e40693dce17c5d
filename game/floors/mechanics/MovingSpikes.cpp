#include "game/floors/mechanics/MovingSpikes.h"

#include <algorithm>

#include "engine/log.h"
#include "game/runtime/Game.h"
#include "game/floors/LevelVisit.h"
#include "game/runtime/tweenTo.h"

namespace game {
namespace {

constexpr double kDefaultPeriodMs = 2000;

// One return timer at a time is all the leave actions cancel, so a return
// must come before the next move step.
MovingSpikesTiming checked(MovingSpikesTiming timing) {
    const bool sound = timing.periodMs > 0 && timing.tweenMs >= 0 && timing.returnDelayMs >= 0 &&
                       timing.returnDelayMs < timing.periodMs;
    if (sound) return timing;
    const double period = timing.periodMs > 0 ? timing.periodMs : kDefaultPeriodMs;
    vx::LogStream("MovingSpikes") << "moving spikes: period " << timing.periodMs << " ms with return delay " << timing.returnDelayMs
              << " ms cannot run; using half of " << period << " ms for both";
    return MovingSpikesTiming::halves(period);
}

}  // namespace

MovingSpikes::MovingSpikes(std::vector<MovingSpike> spikes, MovingSpikesTiming timing)
    : spikes_(std::move(spikes)), timing_(checked(timing)) {}

void MovingSpikes::showActions(LevelVisit& visit) {
    spikeTime_ = visit.game().engine.timers.after(
        timing_.periodMs, visit.guarded([this](LevelVisit& v) { moveStep(v); }), vx::Timers::kForever);
}

// A spike the object list lacks would only be asked to move, and refuse, at
// every step: say so once and leave it out.
void MovingSpikes::builtActions(LevelVisit& visit) {
    std::erase_if(spikes_, [&visit](const MovingSpike& spike) {
        if (visit.objects()[spike.name]) return false;
        vx::LogStream("MovingSpikes") << visit.record().sceneName << ": no spike " << spike.name << " to move in the object list";
        return true;
    });
}

void MovingSpikes::moveStep(LevelVisit& visit) {
    tweenEach(visit, &MovingSpike::outY);
    spikeTimeBack_ = visit.game().engine.timers.after(timing_.returnDelayMs,
                                                      visit.guarded([this](LevelVisit& v) { returnStep(v); }));
}

void MovingSpikes::returnStep(LevelVisit& visit) { tweenEach(visit, &MovingSpike::homeY); }

void MovingSpikes::tweenEach(LevelVisit& visit, float MovingSpike::*toY) {
    for (const MovingSpike& spike : spikes_)
        visit.game().engine.tweens.to(visit.objects()[spike.name], game::toY(spike.*toY), timing_.tweenMs);
}

// A trip under way finishes: the spikes stay where it ends until the teardown.
void MovingSpikes::leaveActions(LevelVisit& visit) {
    visit.game().engine.timers.cancel(spikeTime_);
    visit.game().engine.timers.cancel(spikeTimeBack_);
}

MechanicFactory movingSpikes(std::vector<MovingSpike> spikes, MovingSpikesTiming timing) {
    return [spikes, timing] { return std::make_unique<MovingSpikes>(spikes, timing); };
}

}  // namespace game
