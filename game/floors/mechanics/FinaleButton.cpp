/*
 * Runs a button that ends a level: the first touch sinks it, raises the finale texts and calls an
 * optional completion step. The mechanic subscribes when the visit attaches its listeners and lets
 * go when the visit leaves. Button and texts are ordinary object-list entries, found by the names
 * in the instance.
 */
#include "game/floors/mechanics/FinaleButton.h"

#include "game/runtime/ClimbDone.h"
#include "game/runtime/Game.h"
#include "game/runtime/data.h"
#include "game/runtime/tweenTo.h"
#include "game/floors/LevelVisit.h"

namespace game {
namespace {

// Finale texts wait at y 600 until the press tweens each one to its own height.
constexpr Point kTextStart{160, 600};

}  // namespace

LevelObject finaleButton(std::string name, Size size, Point centre) {
    return {std::move(name), &kinds::finaleButton, size, centre};
}

LevelObject finaleText(std::string name, std::string text, float size) {
    return {std::move(name), &kinds::finaleText, {}, kTextStart, std::move(text), size};
}

FinaleButton::FinaleButton(FinaleButtonInstance instance) : instance_(std::move(instance)) {}

// 1 means ready and 2 means pressed. Contacts can repeat while the square rests on the button, so
// only the first gets through.
void FinaleButton::showActions(LevelVisit&) { doOnce_ = 1; }

void FinaleButton::attachListeners(LevelVisit& visit) {
    listener_.attach(visit, {instance_.button}, "finale button",
                     [this](LevelVisit& v, vx::ObjectId, const vx::CollisionEvent&) { ButtonPressed(v); });
}

void FinaleButton::leaveActions(LevelVisit& visit) { listener_.removeAll(visit); }

// Only tweens and saves, so it is safe inside the physics step.
void FinaleButton::ButtonPressed(LevelVisit& visit) {
    if (doOnce_ != 1) return;
    doOnce_ = 2;
    vx::Tweens& tweens = visit.game().engine.tweens;
    tweens.to(visit.objects()[instance_.button], toY(instance_.sinkToY), instance_.sinkMs);
    for (const FinaleRise& rise : instance_.texts)
        tweens.to(visit.objects()[rise.text], toY(rise.toY), instance_.riseMs);
    // The completion step may be empty; the press then only moves the button and texts.
    if (instance_.completes) instance_.completes(visit.game());
}

MechanicFactory finaleButton(FinaleButtonInstance instance) {
    // The factory keeps its own copy of the instance and passes a copy to each new mechanic, so
    // visits share no state.
    return [instance] { return std::make_unique<FinaleButton>(instance); };
}

void completeTheClimb(Game& game) {
    game.data().loadUnlockedLevelFirstDec();
    game.climbDone().done();
}

}  // namespace game
