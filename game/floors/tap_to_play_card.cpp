/*
 * Interrupts the start of a floor with a card that waits for a tap. A timer started once the floor
 * is built takes away the quit button and the controls, shows the card and only then listens for
 * the tap, whose handler undoes these steps.
 */
#include "game/floors/tap_to_play_card.h"

#include "game/floors/level_mechanic.h"
#include "game/floors/level_visit.h"
#include "game/runtime/game.h"
#include "game/runtime/player.h"

namespace game {
namespace {

constexpr double kCardDelayMs = 1000;
constexpr int kCardShown = 16, kCardGone = 0;
constexpr const char* kTarget = "fullscreenButton";

class TapToPlayCard : public LevelMechanic {
public:
    void builtActions(LevelVisit& visit) override {
        cardTimer_ = visit.game().engine.timers.subscribeAfter(kCardDelayMs, [this, &visit] { Level1Text2(visit); });
    }

    // Every road out passes here; the card must not come up over a floor that is gone.
    void leaveActions(LevelVisit&) override { cardTimer_.reset(); }

private:
    // Whatever is withdrawn here must be given back in dismiss, or the player would be left
    // without controls or a way to quit.
    void Level1Text2(LevelVisit& visit) {
        visit.removeQuitButton();
        Player& player = visit.game().player();
        player.JustremoveEventListeners();
        player.TextBubbles(kCardShown);
        tap_ = visit.game().engine.input.subscribeTap(visit.objects()[kTarget], [this, &visit](const vx::TapEvent&) {
            dismiss(visit);
            return true;
        });
    }

    void dismiss(LevelVisit& visit) {
        tap_.reset();
        // The tap target goes for good, so the card can be dismissed only once in a visit.
        visit.objects().remove(kTarget);
        Player& player = visit.game().player();
        player.TextBubbles(kCardGone);
        player.createControlls();
        visit.createQuitButton();
    }

    // tap_ stays empty until the card comes up.
    vx::Subscription cardTimer_, tap_;
};

}  // namespace

MechanicFactory tapToPlayCard() {
    return [] { return std::make_unique<TapToPlayCard>(); };
}

}  // namespace game
