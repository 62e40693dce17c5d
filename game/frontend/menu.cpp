#include "game/frontend/menu.h"

#include "game/floors/gate_delay.h"
#include "game/frontend/MenuLevel.h"
#include "game/frontend/menu_clapper.h"
#include "game/frontend/menu_gates.h"
#include "game/frontend/menu_info_button.h"
#include "game/frontend/menu_leave_guard.h"
#include "game/frontend/menu_new_run.h"
#include "game/frontend/menu_sound_toggle.h"
#include "game/frontend/menu_title.h"
#include "game/frontend/menu_touch_hints.h"
#include "game/frontend/menu_white_sheets.h"
#include "game/rooms/colision.h"
#include "game/runtime/ClimbDone.h"
#include "game/runtime/coinCounter.h"
#include "game/runtime/data.h"
#include "game/runtime/game.h"
#include "game/runtime/lifes.h"
#include "game/runtime/player.h"
#include "game/runtime/soundHandler.h"

namespace game {

namespace {

constexpr double kColorEveryMs = 2000, kInfoDelayMs = 200;
constexpr float kRevealY = 250;
constexpr float kGateY = 470, kLockedGateY = 770;
constexpr int kPrototypeTime = 5;  // provided for the stage room, beside its score

class Menu : public vx::Scene {
public:
    explicit Menu(Game& game);

    void show(vx::ScenePhase phase) override;
    void destroy() override;

private:
    void build();
    void gateTouched(const char* target);
    void gateDelayEnded(const char* target);
    void infoTapped();
    void infoDelayEnded();
    void teardown();
    void remover();

    Game& game_;
    // Its constructor starts the player module, so the player is up before the body of Menu's
    // constructor runs.
    Colision colision_;
    LeaveGuard guard_;
    MenuLevel level_;
    MenuSoundToggle soundToggle_;
    Title title_;
    std::unique_ptr<TitleBob> titleBob_;
    MenuClapper clapper_;
    MenuTouchHints hints_;
    MenuInfoButton infoButton_;
    Sign climbSign_, descendSign_, lockSign_;
    MenuGate climbGate_, descendGate_;
    // The callbacks of these timers capture this menu, so the subscriptions are members and end
    // with it.
    vx::Subscription colortimer_, gateDelay_, infoDelay_;
};

Menu::Menu(Game& game)
    : game_(game),
      colision_(game),
      level_(game),
      soundToggle_(game),
      clapper_(game),
      hints_(game),
      infoButton_(game),
      climbGate_(game),
      descendGate_(game) {
    // The modules are started first, because data() is used a few lines below and lifes(),
    // coinCounter() and climbDone() are used in build().
    game_.startData();
    game_.startLifes();
    game_.startCoinCounter();
    game_.startClimbDone();
    MenuLevel::startPhysics(game_);
    // Both scenes lead here by gotoScene and leave their own removal to the menu; after that call
    // they touch only locals.
    game_.engine.scenes.removeScene("menuLoad");
    game_.engine.scenes.removeScene("info");
    game_.data().loadUnlockedLevel();
    game_.state.time = kPrototypeTime;
    game_.state.points = 0;
}

void Menu::show(vx::ScenePhase phase) {
    // The other phases are passed over; building in a second one would draw the room and hang its
    // handlers twice.
    if (phase == vx::ScenePhase::Will) build();
}

void Menu::build() {
    level_.CreateLevelBase();
    MenuLevel::createSquare(game_);
    // Needs the level base, since frame() hands over the ground and walls it has just made.
    colision_.AddListeners(level_.frame());
    soundToggle_.build();
    colortimer_ = game_.engine.timers.subscribeAfter(
        kColorEveryMs, [this] { level_.ChangeColors(); }, vx::Timers::kForever);
    title_ = drawTitle(game_);
    titleBob_ = TitleBob::start(game_.engine, TitleBob::partsOf(title_));
    applyNewRunRule(game_);
    clapper_.drawLabel();
    game_.lifes().JustLoadLifes();
    hints_.build();
    raiseSpentLives(game_);
    clapper_.drawButton();
    game_.coinCounter().JustLoadCoins();
    game_.coinCounter().JUSTsaveCoins();
    infoButton_.draw();

    climbSign_ = drawSign(game_, {"climbTextBoard", "climbTextPart", "climbText"}, 260, 300, "Climb");
    climbGate_.draw({{{"gate", "gate"}, {"gate2", "gate"}, {"gate3", "gate"}}}, 260, kGateY);
    descendSign_ = drawSign(game_, {"descendTextBoard", "descendTextPart", "descendText"}, 60, 20, "Descend");
    // Must come before the next line, which reads the state. Only the presence of a value counts
    // there, not the value itself.
    game_.climbDone().load();
    bool climbComplete = game_.state.Climbdone.has_value();
    if (!climbComplete) lockSign_ = drawLockSign(game_);
    // The locked gate is still built and listened to, but 300 lower, at y 770 instead of 470.
    // gateTouched does not ask again whether the climb is complete, so the position alone keeps it
    // shut.
    descendGate_.draw({{{"gate4", "gate4"}, {"gate5", "gate5"}, {"gate6", "gate6"}}}, 60,
                      climbComplete ? kGateY : kLockedGateY);

    infoButton_.onTap([this] { infoTapped(); });
    // Comes after both draw calls, because onTouch hangs its handlers on the parts that exist by
    // then.
    climbGate_.onTouch([this] { gateTouched("levelChanger"); });
    descendGate_.onTouch([this] { gateTouched("levelChanger2"); });
    whiteReveal(game_, kRevealY);
}

// The first contact with either gate is the only one.
void Menu::gateTouched(const char* target) {
    // Detaching both gates is what keeps it to one contact. A gate has three sensors, and the next
    // one touched would otherwise start the wipe and the delay again.
    vx::ObjectId wipe = beginGateExit(game_, {&climbGate_, &descendGate_});
    hints_.stop();
    // The lambda keeps only the pointer, so target must outlive the delay; both callers pass
    // string literals.
    gateDelay_ = game_.engine.timers.subscribeAfter(kGateDelayMs, [this, target] { gateDelayEnded(target); });
    // The wipe has a timer of its own, so it goes even when the claim fails or this menu has been
    // removed.
    removeSheetAfter(game_, kGateDelayMs, wipe);
}

// An info tap during the delay may have claimed the change already; the
// info screen then keeps its music and loses the wipe.
void Menu::gateDelayEnded(const char* target) {
    if (guard_.claim()) {
        game_.soundHandler().fadeAll();
        teardown();
        // teardown() leaves the gates alone. This one goes here, the Descend gate in remover().
        climbGate_.remove();
        // Stays the last statement: the next scene may remove this menu, and no member may be
        // touched after that.
        game_.engine.scenes.gotoScene(target);
    }
}

// The room is taken down at once and the cover drawn over the gap; only the scene change waits for
// the 200 ms.
void Menu::infoTapped() {
    teardown();
    hints_.stop();
    vx::ObjectId cover = whiteStripCover(game_);
    game_.soundHandler().buttonPress();
    game_.player().removeEventListeners();
    infoDelay_ = game_.engine.timers.subscribeAfter(kInfoDelayMs, [this] { infoDelayEnded(); });
    removeSheetAfter(game_, kInfoDelayMs, cover);
}

void Menu::infoDelayEnded() {
    if (guard_.claim()) game_.engine.scenes.gotoScene("info");
}

// Every step skips what is gone already, so the info exit and a gate exit
// may both run it.
void Menu::teardown() {
    infoButton_.remove();
    // Null if the menu is removed before build() has run.
    if (titleBob_) titleBob_->stop();
    colortimer_.reset();
    removeTitle(game_, title_);
    for (Sign* sign : {&climbSign_, &descendSign_, &lockSign_}) removeSign(game_, *sign);
    clapper_.remove();
    soundToggle_.remove();
    level_.destroyAll();
}

void Menu::remover() {
    climbGate_.remove();
    descendGate_.remove();
    infoButton_.remove();
}

// The menu is removed by the scene it leaves for. A removal while it is still
// shown takes everything with it, so nothing is left listening.
void Menu::destroy() {
    guard_.clear();
    // Takes the gates and their handlers, which teardown() does not cover; the info button is in
    // both and is simply removed twice.
    remover();
    teardown();
    hints_.stop();
    // The counterpart of the constructor: time and points get their values there and lose them
    // here.
    game_.state.time.reset();
    game_.state.points.reset();
}

}  // namespace

std::shared_ptr<vx::Scene> loadMenu(Game& game) { return std::make_shared<Menu>(game); }

}  // namespace game
