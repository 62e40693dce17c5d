/*
 * Puts the info "i" on the menu as two objects at the same spot, one to be seen and one to be
 * tapped, and ties the caller's handler to the second.
 */
#include "game/frontend/menu_info_button.h"

#include "game/rooms/menu_parts.h"
#include "game/runtime/game.h"

namespace game {

namespace {
constexpr float kX = 295, kY = 12, kSize = 50;
}  // namespace

void MenuInfoButton::draw() {
    infoTexten2_ = contentText(game_, "infoTexten2", "i", kX, kY, kSize);
    infoTexten_ = twinText(game_, "infoTexten", "i", kX, kY, kSize);
}

void MenuInfoButton::onTap(std::function<void()> handler) {
    tap_ = game_.engine.input.subscribeTap(infoTexten_, [handler = std::move(handler)](const vx::TapEvent&) {
        handler();
        return true;
    });
}

void MenuInfoButton::remove() {
    // The subscription is dropped before the twin it listens on is removed.
    tap_.reset();
    game_.engine.display.remove(infoTexten2_);
    game_.engine.display.remove(infoTexten_);
    infoTexten2_ = infoTexten_ = {};
}

}  // namespace game
