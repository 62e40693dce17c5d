/*
 * Draws the menu's signs and gates and starts the exit when a gate is touched. A gate has to be
 * drawn before onTouch, which hangs the same callback on its three parts. Dropping the handlers
 * leaves the gate standing; removing it takes both.
 */
#include "game/frontend/menu_gates.h"

#include "game/frontend/menu_white_sheets.h"
#include "game/rooms/menu_parts.h"
#include "game/runtime/game.h"
#include "game/runtime/player.h"
#include "game/runtime/soundHandler.h"

namespace game {

namespace {
constexpr float kSignY = 420, kBoardW = 70, kBoardH = 15, kPartW = 10, kPartH = 3, kSignTextSize = 15;
constexpr float kPostDx = 10, kLintelDy = 10, kPostW = 10, kPostH = 40, kLintelW = 40, kLintelH = 10;
}  // namespace

Sign drawSign(Game& game, const SignNames& names, float boardX, float partX, const char* text) {
    // Sign is filled by position: board, part, text. Braces are evaluated left to right, so the
    // text is also created after its board.
    return {contentRect(game, names.board, boardX, kSignY, kBoardW, kBoardH),
            contentRect(game, names.part, partX, kSignY, kPartW, kPartH, kGrey),
            contentText(game, names.text, text, boardX, kSignY, kSignTextSize)};
}

Sign drawLockSign(Game& game) {
    return {contentRect(game, "descendTextBoard2", 58, 457, 55, 42),
            contentRect(game, "descendTextPart2", 58, 485, 3, 11.5f, kGrey),
            contentText(game, "descendText2", "Complete \n climb to\n unlock ", 60, 460, 12)};
}

void removeSign(Game& game, Sign& sign) {
    for (vx::ObjectId id : {sign.text, sign.board, sign.part}) game.engine.display.remove(id);
    // Emptied so that a second removal of the same sign, as when the menu's teardown runs twice,
    // finds no old ids.
    sign = {};
}

void MenuGate::draw(const std::array<GatePartNames, 3>& parts, float x, float y) {
    struct Place {
        float x, y, w, h;
    };
    // For the Climb gate at 260, 470 the posts stand at x 270 and 250, and the lintel at y 460.
    const Place places[3] = {
        {x + kPostDx, y, kPostW, kPostH}, {x - kPostDx, y, kPostW, kPostH}, {x, y - kLintelDy, kLintelW, kLintelH}};
    for (int i = 0; i < 3; ++i) {
        const Place& p = places[i];
        // Overwrites the stored id, so a gate that is to be drawn again must be removed first or
        // its old parts can no longer be reached.
        parts_[i] = contentRect(game_, parts[i].name, p.x, p.y, p.w, p.h, kGrey);
        game_.engine.physics.addBody(parts_[i],
                                     {.type = vx::BodyType::Kinematic, .sensor = true, .myName = parts[i].myName});
    }
}

// Each part gets its own copy of the callback. The handlers are added to those already there, so a
// second call would make one contact report twice.
void MenuGate::onTouch(std::function<void()> touched) {
    for (vx::ObjectId part : parts_)
        listeners_.push_back(
            game_.engine.physics.subscribeCollision(part, [touched](const vx::CollisionEvent&) { touched(); }));
}

void MenuGate::detach() { listeners_.clear(); }

void MenuGate::remove() {
    // The handlers go first, so none is left on a part that is being removed.
    detach();
    for (vx::ObjectId& part : parts_) {
        game_.engine.display.remove(part);
        part = {};
    }
}

vx::ObjectId beginGateExit(Game& game, std::initializer_list<MenuGate*> gates) {
    // Done before anything else, so no further contact can start a second wipe or gate sound.
    for (MenuGate* gate : gates) gate->detach();
    vx::ObjectId wipe = exitWipe(game);
    game.soundHandler().Gate();
    game.player().removeEventListeners();
    return wipe;
}

}  // namespace game
