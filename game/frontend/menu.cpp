#include "game/frontend/menu.h"

#include "game/runtime/ClimbDone.h"
#include "game/runtime/Game.h"
#include "game/frontend/MenuLevel.h"
#include "game/runtime/coinCounter.h"
#include "game/frontend/colision.h"
#include "game/runtime/data.h"
#include "game/runtime/lifes.h"
#include "game/frontend/menuClapper.h"
#include "game/frontend/menuGates.h"
#include "game/frontend/menuInfoButton.h"
#include "game/frontend/menuLeaveGuard.h"
#include "game/frontend/menuNewRun.h"
#include "game/frontend/menuSoundToggle.h"
#include "game/frontend/menuTitle.h"
#include "game/frontend/menuTouchHints.h"
#include "game/frontend/menuWhiteSheets.h"
#include "game/runtime/player.h"
#include "game/runtime/soundHandler.h"

namespace game {

namespace {

constexpr double kColorEveryMs = 2000, kGateDelayMs = 1000, kInfoDelayMs = 200;
constexpr float kRevealY = 250;
constexpr float kGateY = 470, kLockedGateY = 770;
constexpr int kPrototypeTime = 5;  // provided for the stage room, beside its score

class Menu : public vx::Scene {
public:
    explicit Menu(Game& game);

    void show(vx::ScenePhase phase) override;
    void destroy() override;

private:
    std::shared_ptr<Menu> self() { return std::static_pointer_cast<Menu>(shared_from_this()); }
    void build();
    void gateTouched(const char* target);
    void gateDelayEnded(vx::ObjectId wipe, const char* target);
    void infoTapped();
    void infoDelayEnded(vx::ObjectId cover);
    void teardown();
    void remover();

    Game& game_;
    Colision colision_;
    LeaveGuard guard_;
    MenuLevel level_;
    MenuSoundToggle soundToggle_;
    Title title_;
    std::shared_ptr<TitleBob> titleBob_;
    std::shared_ptr<MenuClapper> clapper_;
    MenuTouchHints hints_;
    MenuInfoButton infoButton_;
    Sign climbSign_, descendSign_, lockSign_;
    MenuGate climbGate_, descendGate_;
    vx::TimerId colortimer_;
};

Menu::Menu(Game& game)
    : game_(game),
      colision_(game),
      level_(game),
      soundToggle_(game),
      clapper_(MenuClapper::create(game)),
      hints_(game),
      infoButton_(game),
      climbGate_(game),
      descendGate_(game) {
    game_.startData();
    game_.startLifes();
    game_.startCoinCounter();
    game_.startClimbDone();
    MenuLevel::startPhysics(game_);
    game_.engine.scenes.removeScene("menuLoad");
    game_.engine.scenes.removeScene("info");
    game_.data().loadUnlockedLevel();
    game_.state.time = kPrototypeTime;
    game_.state.points = 0;
}

void Menu::show(vx::ScenePhase phase) {
    if (phase == vx::ScenePhase::Will) build();
}

void Menu::build() {
    level_.CreateLevelBase();
    MenuLevel::createSquare(game_);
    colision_.AddListeners(level_.frame());
    soundToggle_.build();
    colortimer_ = game_.engine.timers.after(
        kColorEveryMs,
        [weak = std::weak_ptr<Menu>(self())] {
            if (auto menu = weak.lock()) menu->level_.ChangeColors();
        },
        vx::Timers::kForever);
    title_ = drawTitle(game_);
    titleBob_ = TitleBob::start(game_.engine, TitleBob::partsOf(title_));
    applyNewRunRule(game_);
    clapper_->drawLabel();
    game_.lifes().JustLoadLifes();
    hints_.build();
    raiseSpentLives(game_);
    clapper_->drawButton();
    game_.coinCounter().JustLoadCoins();
    game_.coinCounter().JUSTsaveCoins();
    infoButton_.draw();

    climbSign_ = drawSign(game_, {"climbTextBoard", "climbTextPart", "climbText"}, 260, 300, "Climb");
    climbGate_.draw({{{"gate", "gate"}, {"gate2", "gate"}, {"gate3", "gate"}}}, 260, kGateY);
    descendSign_ = drawSign(game_, {"descendTextBoard", "descendTextPart", "descendText"}, 60, 20, "Descend");
    game_.climbDone().load();
    bool climbComplete = game_.state.Climbdone.has_value();
    if (!climbComplete) lockSign_ = drawLockSign(game_);
    descendGate_.draw({{{"gate4", "gate4"}, {"gate5", "gate5"}, {"gate6", "gate6"}}}, 60,
                      climbComplete ? kGateY : kLockedGateY);

    std::weak_ptr<Menu> weak = self();
    infoButton_.onTap([weak] {
        if (auto menu = weak.lock()) menu->infoTapped();
    });
    climbGate_.onTouch([weak] {
        if (auto menu = weak.lock()) menu->gateTouched("levelChanger");
    });
    descendGate_.onTouch([weak] {
        if (auto menu = weak.lock()) menu->gateTouched("levelChanger2");
    });
    whiteReveal(game_, kRevealY);
}

// The first contact with either gate is the only one.
void Menu::gateTouched(const char* target) {
    vx::ObjectId wipe = beginGateExit(game_, {&climbGate_, &descendGate_});
    hints_.stop();
    game_.engine.timers.after(kGateDelayMs,
                              [menu = self(), wipe, target] { menu->gateDelayEnded(wipe, target); });
}

// An info tap during the delay may have claimed the change already; the
// info screen then keeps its music and loses the wipe.
void Menu::gateDelayEnded(vx::ObjectId wipe, const char* target) {
    if (guard_.claim()) {
        game_.soundHandler().fadeAll();
        teardown();
        climbGate_.remove();
        game_.engine.scenes.gotoScene(target);
    }
    game_.engine.display.remove(wipe);
}

void Menu::infoTapped() {
    teardown();
    hints_.stop();
    vx::ObjectId cover = whiteStripCover(game_);
    game_.soundHandler().buttonPress();
    game_.player().removeEventListeners();
    game_.engine.timers.after(kInfoDelayMs, [menu = self(), cover] { menu->infoDelayEnded(cover); });
}

void Menu::infoDelayEnded(vx::ObjectId cover) {
    if (guard_.claim()) game_.engine.scenes.gotoScene("info");
    game_.engine.display.remove(cover);
}

// Every step skips what is gone already, so the info exit and a gate exit
// may both run it.
void Menu::teardown() {
    infoButton_.remove();
    if (titleBob_) titleBob_->stop();
    game_.engine.timers.cancel(colortimer_);
    removeTitle(game_, title_);
    for (Sign* sign : {&climbSign_, &descendSign_, &lockSign_}) removeSign(game_, *sign);
    clapper_->remove();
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
    remover();
    teardown();
    hints_.stop();
    game_.state.time.reset();
    game_.state.points.reset();
}

}  // namespace

std::shared_ptr<vx::Scene> loadMenu(Game& game) { return std::make_shared<Menu>(game); }

}  // namespace game
