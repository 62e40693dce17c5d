/*
 * Turns touches of one block into tweens of the listed objects. A collision event passes the
 * latch, runs the press list and, for a timed return, queues a timer that later runs the return
 * list. An on-death return waits for the death actions instead. The latch and the pending returns
 * are the state these steps share, and leaving the floor drops the listener and the pending
 * returns together.
 */
#include "game/floors/mechanics/push_button.h"

#include "game/floors/level_visit.h"
#include "game/floors/mechanics/kinematic_movers.h"
#include "game/runtime/game.h"

namespace game {
LevelObject pushButton(std::string name, vx::Vec2 size, vx::Vec2 centre) {
    return {std::move(name), &kinds::pushButton, size, centre};
}

ButtonTweens tweensOf(const std::vector<std::string>& objects, Axis axis, float target, double ms) {
    ButtonTweens tweens;
    for (const std::string& object : objects) tweens.push_back({object, axis, target, ms});
    return tweens;
}

PushButton::PushButton(PushButtonInstance instance) : instance_(std::move(instance)) {}

void PushButton::showActions(LevelVisit&) { latch_ = Latch::Armed; }

void PushButton::builtActions(LevelVisit& visit) {
    if (!instance_.sweeps) return;
    std::vector<std::string> moved;
    // Both lists are gathered, so an object that only the return moves is made kinematic too. One
    // named in both appears twice in the result.
    for (const ButtonTweens* tweens : {&instance_.press, &instance_.back.tweens})
        for (const ButtonTween& tween : *tweens) moved.push_back(tween.object);
    makeKinematic(visit, moved);
}

void PushButton::attachListeners(LevelVisit& visit) {
    listener_.attach(visit, {instance_.button}, "push button",
                     [this](LevelVisit& v, vx::ObjectId, const vx::CollisionEvent&) { ButtonPress(v); });
}

// Each press brings its own return; earlier ones are neither cancelled nor
// postponed. It only starts tweens and timers, so it is safe inside the
// physics step's collision dispatch.
void PushButton::ButtonPress(LevelVisit& visit) {
    if (instance_.latched) {
        // With a latch, a second touch ends here, before it can start a tween or queue another
        // return. Without one, latch_ is never consulted.
        if (latch_ != Latch::Armed) return;
        latch_ = Latch::Pressed;
    }
    run(visit, instance_.press);
    // With a delay of 1000 ms, presses at 0 and 300 ms return at 1000 and 1300 ms, each timer held
    // by its own list entry.
    if (instance_.back.kind != ButtonReturnKind::Timed) return;
    // A return leaves the list as it fires.
    auto held = pendingReturns_.emplace(pendingReturns_.end());
    *held = visit.game().engine.timers.subscribeAfter(instance_.back.delayMs, [this, &visit, held] {
        pendingReturns_.erase(held);
        run(visit, instance_.back.tweens);
    });
}

// A timed return still pending is left to run through a death.
void PushButton::deathActions(LevelVisit& visit) {
    if (instance_.back.kind == ButtonReturnKind::OnDeath) run(visit, instance_.back.tweens);
    latch_ = Latch::Armed;
}

void PushButton::leaveActions(LevelVisit&) {
    listener_.removeAll();
    pendingReturns_.clear();
}

// An object already gone is skipped; the others still move.
void PushButton::run(LevelVisit& visit, const ButtonTweens& tweens) {
    vx::Engine& engine = visit.game().engine;
    for (const ButtonTween& tween : tweens)
        if (const vx::ObjectId object = visit.objects()[tween.object]; engine.display.exists(object))
            engine.tweens.to(object, along(tween.axis, tween.target), tween.ms);
}

MechanicFactory pushButton(PushButtonInstance instance) {
    // Each call builds a button from its own copy of the instance, armed and with no returns
    // pending.
    return [instance] { return std::make_unique<PushButton>(instance); };
}

}  // namespace game
