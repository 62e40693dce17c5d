// Push buttons: a static block of the object list whose touch moves level
// objects (and itself) by tweens. What it moves, and whether and how it comes
// back, is the floor's data: a press list, a return (none, timed, or at the
// next death) and an optional latch that lets only the first touch count.
#pragma once
#include <list>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/subscription.h"
#include "game/floors/level_mechanic.h"
#include "game/floors/level_record.h"
#include "game/floors/mechanics/axis.h"
#include "game/floors/mechanics/mechanic_listeners.h"

namespace game {

namespace kinds {
// No auto-bounce: touching it never throws the square up.
inline constexpr KindRule pushButton{.name = "push button", .body = KindBody::Static, .tint = KindTint::Structure};
}  // namespace kinds

LevelObject pushButton(std::string name, vx::Vec2 size, vx::Vec2 centre);

// One object of the floor moved along one axis to an absolute place, at
// constant speed from wherever it is when the list runs.
struct ButtonTween {
    std::string object;
    Axis axis;
    float target;
    double ms;
};
using ButtonTweens = std::vector<ButtonTween>;

// The same move for several objects.
ButtonTweens tweensOf(const std::vector<std::string>& objects, Axis axis, float target, double ms);

enum class ButtonReturnKind { None, Timed, OnDeath };

struct ButtonReturn {
    ButtonReturnKind kind = ButtonReturnKind::None;
    double delayMs = 0;  // timed: from each press to its own return
    ButtonTweens tweens;
    static ButtonReturn timed(double delayMs, ButtonTweens tweens) {
        return {ButtonReturnKind::Timed, delayMs, std::move(tweens)};
    }
    static ButtonReturn onDeath(ButtonTweens tweens) { return {ButtonReturnKind::OnDeath, 0, std::move(tweens)}; }
};

struct PushButtonInstance {
    std::string button;  // the button's entry in the object list
    ButtonTweens press;
    ButtonReturn back;
    bool latched = false;  // armed at the show and at every death; one press each
    // What it moves is kinematic, so it pushes the square rather than jumping
    // into it; it also carries a square that rests on it.
    bool sweeps = false;
};

class PushButton : public LevelMechanic {
public:
    explicit PushButton(PushButtonInstance instance);

    void showActions(LevelVisit& visit) override;
    void builtActions(LevelVisit& visit) override;
    void attachListeners(LevelVisit& visit) override;
    void deathActions(LevelVisit& visit) override;
    void leaveActions(LevelVisit& visit) override;

    // The button's listener: every collision event is a press.
    void ButtonPress(LevelVisit& visit);

private:
    enum class Latch { Armed = 1, Pressed = 2 };
    void run(LevelVisit& visit, const ButtonTweens& tweens);

    PushButtonInstance instance_;
    Latch latch_ = Latch::Armed;
    MechanicListeners listener_;
    std::list<vx::Subscription> pendingReturns_;  // the last one is the newest (backTimer)
};

MechanicFactory pushButton(PushButtonInstance instance);

}  // namespace game
