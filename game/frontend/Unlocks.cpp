/*
 * Builds a room with two gates and takes the player through the touched one to its scene. The
 * constructor starts the data, the lives and the physics, and show then draws the room into that
 * running world. A touch begins the exit and a timer, and the timer's end empties the room and
 * changes scene.
 */
#include "game/frontend/Unlocks.h"

#include <string>

#include "game/floors/gate_delay.h"
#include "game/frontend/MenuLevel.h"
#include "game/frontend/menu_gates.h"
#include "game/frontend/menu_leave_guard.h"
#include "game/frontend/menu_title.h"
#include "game/frontend/menu_white_sheets.h"
#include "game/rooms/colision.h"
#include "game/runtime/game.h"
#include "game/runtime/soundHandler.h"

namespace game {

namespace {

constexpr const char* kSelf = "Unlocks";

class Unlocks : public vx::Scene {
public:
    explicit Unlocks(Game& game);

    void show(vx::ScenePhase phase) override;
    void destroy() override;

private:
    void gateTouched(std::string target);
    void gateDelayEnded(const std::string& target);
    void teardown();

    Game& game_;
    Colision colision_;
    LeaveGuard guard_;
    MenuLevel level_;
    Title title_;
    Sign sign_;
    MenuGate climbGate_, againGate_;
    // A member, because the timer must outlive gateTouched, which returns at once.
    vx::Subscription gateDelay_;
};

Unlocks::Unlocks(Game& game) : game_(game), colision_(game), level_(game), climbGate_(game), againGate_(game) {
    game_.startData();
    game_.startLifes();
    MenuLevel::startPhysics(game_);
}

void Unlocks::show(vx::ScenePhase phase) {
    // Building in one phase alone keeps another phase from drawing the room a second time.
    if (phase != vx::ScenePhase::Will) return;
    // Comes before AddListeners, which takes the handles of the frame drawn here.
    level_.CreateLevelBase();
    MenuLevel::createSquare(game_);
    colision_.AddListeners(level_.frame());
    title_ = drawTitle(game_, "  Unlocks");
    sign_ = drawSign(game_, {"climbTextBoard", "climbTextPart", "climbText"}, 260, 300, "The Climb");
    climbGate_.draw({{{"gate", "gate"}, {"gate2", "gate"}, {"gate3", "gate"}}}, 260, 470);
    againGate_.draw({{{"gate4", "gate4"}, {"gate5", "gate5"}, {"gate6", "gate6"}}}, 60, 470);
    climbGate_.onTouch([this] { gateTouched("levelChanger"); });
    // The room's own name as target makes this gate lead back to the room itself.
    againGate_.onTouch([this] { gateTouched(kSelf); });
    whiteReveal(game_, 250);
}

// The target moves into the timer's closure, since the parameter is gone by the time the delay
// ends.
void Unlocks::gateTouched(std::string target) {
    vx::ObjectId wipe = beginGateExit(game_, {&climbGate_, &againGate_});
    gateDelay_ = game_.engine.timers.subscribeAfter(kGateDelayMs,
                                                    [this, target = std::move(target)] { gateDelayEnded(target); });
    removeSheetAfter(game_, kGateDelayMs, wipe);
}

void Unlocks::gateDelayEnded(const std::string& target) {
    if (guard_.claim()) {
        game_.soundHandler().fadeAll();
        teardown();
        vx::Scenes& scenes = game_.engine.scenes;
        // The room is shown: to open it afresh it must be unloaded first.
        if (target == kSelf) scenes.removeScene(kSelf);
        scenes.gotoScene(target);
    }
}

void Unlocks::teardown() {
    removeTitle(game_, title_);
    removeSign(game_, sign_);
    climbGate_.remove();
    againGate_.remove();
    level_.destroyAll();
}

// Emptying the room here covers a scene that goes without a gate exit; after one, teardown meets
// parts already removed.
void Unlocks::destroy() {
    guard_.clear();
    teardown();
}

}  // namespace

std::shared_ptr<vx::Scene> loadUnlocks(Game& game) { return std::make_shared<Unlocks>(game); }

}  // namespace game
