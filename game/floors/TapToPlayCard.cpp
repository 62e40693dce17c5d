/*
 * Holds a floor behind a tap card that comes up a second after the floor is built. While the card
 * is up the quit button and the player's listeners are off; a tap anywhere on the target takes the
 * card away and puts the controls and the quit button back. The timer and tap ids are kept so that
 * each can be cancelled.
 */
#include "game/floors/TapToPlayCard.h"

#include "game/runtime/Game.h"
#include "game/floors/LevelMechanic.h"
#include "game/floors/LevelVisit.h"
#include "game/runtime/player.h"

namespace game {
namespace {

constexpr double kCardDelayMs = 1000;
constexpr int kCardShown = 16, kCardGone = 0;
constexpr const char* kTarget = "fullscreenButton";

class TapToPlayCard : public LevelMechanic {
public:
    void builtActions(LevelVisit& visit) override {
        cardTimer_ = visit.game().engine.timers.after(
            kCardDelayMs, visit.guarded([this](LevelVisit& v) { Level1Text2(v); }));
    }

    // Every road out passes here; the card must not come up over a floor that is gone.
    void leaveActions(LevelVisit& visit) override { visit.game().engine.timers.cancel(cardTimer_); }

private:
    void Level1Text2(LevelVisit& visit) {
        visit.removeQuitButton();
        Player& player = visit.game().player();
        player.JustremoveEventListeners();
        player.TextBubbles(kCardShown);
        tap_ = visit.game().engine.input.onTap(
            visit.objects()[kTarget], visit.guarded([this](LevelVisit& v, const vx::TapEvent&) {
                dismiss(v);
                return true;
            }));
    }

    // Undoes Level1Text2 step by step; the listener goes first, before the object it is attached
    // to is removed.
    void dismiss(LevelVisit& visit) {
        visit.game().engine.input.remove(tap_);
        visit.objects().remove(kTarget);
        Player& player = visit.game().player();
        player.TextBubbles(kCardGone);
        player.createControlls();
        visit.createQuitButton();
    }

    vx::TimerId cardTimer_;
    vx::ListenerId tap_;
};

}  // namespace

MechanicFactory tapToPlayCard() {
    return [] { return std::make_unique<TapToPlayCard>(); };
}

}  // namespace game
