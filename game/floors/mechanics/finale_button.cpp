/*
 * Runs a finale once per visit. The show arms a guard; the first collision event spends it, starts
 * the moves, runs the optional completion and tells the visit that the finale is reached. The
 * listener stays on the button until the floor is left, so later events still arrive and are
 * turned away by the guard.
 */
#include "game/floors/mechanics/finale_button.h"

#include "game/floors/level_visit.h"
#include "game/runtime/ClimbDone.h"
#include "game/runtime/data.h"
#include "game/runtime/game.h"
#include "game/runtime/tween_to.h"

namespace game {

LevelObject finaleButton(std::string name, vx::Vec2 size, vx::Vec2 centre) {
    return {std::move(name), &kinds::finaleButton, size, centre};
}

LevelObject finaleText(std::string name, std::string text, float fontSize, vx::Vec2 centre, const KindRule& kind) {
    return {std::move(name), &kind, {}, centre, std::move(text), fontSize};
}

FinaleButton::FinaleButton(FinaleInstance instance) : instance_(std::move(instance)) {}

void FinaleButton::showActions(LevelVisit&) { doOnce_ = Guard::Armed; }

void FinaleButton::attachListeners(LevelVisit& visit) {
    listener_.attach(visit, {instance_.button}, "finale button",
                     [this](LevelVisit& v, vx::ObjectId, const vx::CollisionEvent&) { ButtonPressed(v); });
}

void FinaleButton::leaveActions(LevelVisit&) { listener_.removeAll(); }

// Only tweens and saves: safe inside the physics step's collision dispatch.
void FinaleButton::ButtonPressed(LevelVisit& visit) {
    if (doOnce_ != Guard::Armed) return;
    // Spent before the moves and saves, so a further event, such as the end of the same contact,
    // does nothing.
    doOnce_ = Guard::Spent;
    vx::Engine& engine = visit.game().engine;
    for (const FinaleMove& move : instance_.moves)
        if (const vx::ObjectId object = visit.objects()[move.object]; engine.display.exists(object))
            engine.tweens.to(object, toY(move.toY), move.ms);
    // Calling an empty std::function throws, so a finale without saves skips this and is still
    // reported as reached.
    if (instance_.completes) instance_.completes(visit);
    visit.reachFinale();
}

MechanicFactory finaleButton(FinaleInstance instance) {
    // Each mechanic gets its own copy, which leaves the captured instance whole for the next call.
    return [instance] { return std::make_unique<FinaleButton>(instance); };
}

void completeTheClimb(LevelVisit& visit) {
    visit.game().data().loadUnlockedLevelDec();  // names a bad progress file before the 0 replaces it
    visit.game().data().loadUnlockedLevelFirstDec();
    visit.game().climbDone().done();
}

}  // namespace game
