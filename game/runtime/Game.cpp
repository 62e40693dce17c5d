/*
 * Starts the game and hands out its runtime modules, each built by the first getter call that asks
 * for it. The constructor defines the scenes, so launch can go to one by name. A module whose
 * constructor asks for another comes back through the same getters, which build the needed one on
 * the way.
 */
#include "game/runtime/Game.h"

#include "engine/log.h"
#include "game/runtime/ClimbDone.h"
#include "game/runtime/coinCounter.h"
#include "game/runtime/data.h"
#include "game/runtime/fullscreen.h"
#include "game/runtime/insertInto.h"
#include "game/runtime/lifes.h"
#include "game/runtime/player.h"
#include "game/runtime/sceneList.h"
#include "game/runtime/soundHandler.h"

namespace game {

namespace {

constexpr double kImmersiveEveryMs = 1000;

// The outcome of the advertising start-up goes to the debug console only.
void logAdEvent(const vx::AdEvent& event) {
    // Phases other than these two are passed over without a log line.
    if (event.phase == "init") {
        vx::log(vx::kConsole, "succes");
    } else if (event.phase == "failed") {
        vx::log(vx::kConsole, event.type);
        vx::log(vx::kConsole, event.isError ? "true" : "false");
        vx::log(vx::kConsole, event.response);
    }
}

}  // namespace

Game::Game(vx::Engine& engine_, Settings settings_)
    : engine(engine_), state(engine_.display), settings(std::move(settings_)) {
    defineScenes(*this);
}

// Defaulted here, where the module headers are included, because unique_ptr needs the complete
// types to delete what it holds.
Game::~Game() = default;

void Game::launch() {
    engine.platform.ads().init(settings.adAppKey, false, false, logAdEvent);
    timerfullscreenNUN = engine.timers.after(
        kImmersiveEveryMs, [&platform = engine.platform] { fullscreenNUN(platform); }, vx::Timers::kForever);
    engine.input.setMultitouch(true);
    engine.platform.hideStatusBar();
    engine.scenes.gotoScene("splashScreen");
}

template <class Module>
Module& Game::module(std::unique_ptr<Module>& slot, const char* name) {
    if (!slot) {
        slot = std::make_unique<Module>(*this);
        // The name is recorded only after the constructor returns, so a module asked for during
        // that construction is listed ahead of the one that needed it.
        initialised_.push_back(name);
    }
    return *slot;
}

SoundHandler& Game::soundHandler() { return module(soundHandler_, "soundHandler"); }
InsertInto& Game::groupInserting() { return module(insertInto_, "insertInto"); }
vx::ObjectId Game::rootContentGroup() const { return insertInto_ ? insertInto_->content() : vx::ObjectId{}; }
Player& Game::player() { return module(player_, "player"); }
CoinCounter& Game::coinCounter() { return module(coinCounter_, "coinCounter"); }
Lifes& Game::lifes() { return module(lifes_, "lifes"); }
Data& Game::data() { return module(data_, "data"); }
ClimbDone& Game::climbDone() { return module(climbDone_, "ClimbDone"); }

}  // namespace game
