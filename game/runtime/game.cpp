/*
 * Builds the runtime modules, starts each on request and hands them out afterwards. Two lists of
 * names steer this: one of modules already started, one of modules fetched too early, and a module
 * in either list is not started again. The start functions may be called repeatedly and follow a
 * module's own needs, while the plain getters only check and return. launch is separate from both:
 * it sets up the platform and enters the first scene without starting a module itself.
 */
#include "game/runtime/game.h"

#include <algorithm>

#include "engine/log.h"
#include "game/runtime/ClimbDone.h"
#include "game/runtime/coinCounter.h"
#include "game/runtime/data.h"
#include "game/runtime/fullscreen.h"
#include "game/runtime/insertInto.h"
#include "game/runtime/lifes.h"
#include "game/runtime/player.h"
#include "game/runtime/soundHandler.h"

namespace game {

namespace {

constexpr double kImmersiveEveryMs = 1000;

// The outcome of the advertising start-up goes to the debug console only.
void logAdEvent(const vx::AdEvent& event) {
    if (event.phase == "init") {
        vx::log(vx::kConsole, "succes");
    } else if (event.phase == "failed") {
        vx::log(vx::kConsole, event.type);
        vx::log(vx::kConsole, event.isError ? "true" : "false");
        vx::log(vx::kConsole, event.response);
    }
}

}  // namespace

// The modules receive a reference to a game that is still being built, so their constructors may
// store it but not use the other modules through it.
Game::Game(vx::Engine& engine_, Settings settings_)
    : engine(engine_),
      state(engine_.display),
      settings(std::move(settings_)),
      soundHandler_(std::make_unique<SoundHandler>(*this)),
      insertInto_(std::make_unique<InsertInto>(*this)),
      player_(std::make_unique<Player>(*this)),
      coinCounter_(std::make_unique<CoinCounter>(*this)),
      lifes_(std::make_unique<Lifes>(*this)),
      data_(std::make_unique<Data>(*this)),
      climbDone_(std::make_unique<ClimbDone>(*this)) {}

// Defined here because the header only declares the module classes, and unique_ptr needs their
// full definitions to delete them.
Game::~Game() = default;

void Game::launch() {
    engine.platform.ads().init(settings.adAppKey, false, false, logAdEvent);
    // The first run comes one second after launch, not at once. The callback holds the platform
    // and not the game.
    timerfullscreenNUN = engine.timers.subscribeAfter(
        kImmersiveEveryMs, [&platform = engine.platform] { fullscreenNUN(platform); }, vx::Timers::kForever);
    engine.input.setMultitouch(true);
    engine.platform.hideStatusBar();
    // The scene must already be defined when this runs.
    engine.scenes.gotoScene("splashScreen");
}

bool Game::isStarted(const char* name) const {
    return std::find(initialised_.begin(), initialised_.end(), name) != initialised_.end();
}

bool Game::wasUsedUnstarted(const char* name) const {
    return std::find(usedUnstarted_.begin(), usedUnstarted_.end(), name) != usedUnstarted_.end();
}

// Recorded once started, so that the modules it starts first come first.
template <class Module>
Module& Game::start(Module& module, const char* name) {
    // The name is added only after start returns, so a module whose start led back to itself would
    // recurse without end. On a new game startCoinCounter records soundHandler, then insertInto,
    // then coinCounter.
    if (!isStarted(name) && !wasUsedUnstarted(name)) {
        module.start();
        initialised_.push_back(name);
    }
    return module;
}

template <class Module>
Module& Game::started(Module& module, const char* name) {
    const bool isStartedNow = isStarted(name);
    VX_ASSERT(isStartedNow, "a runtime module is used before it is started");
    // A player's build goes on with it as it stands; a start now would put back what it has read since.
    if (!isStartedNow && !wasUsedUnstarted(name)) usedUnstarted_.emplace_back(name);
    return module;
}

// The text given here must match the one in the getter below, or a started module would look
// unstarted to it.
SoundHandler& Game::startSoundHandler() { return start(*soundHandler_, "soundHandler"); }
InsertInto& Game::startGroupInserting() { return start(*insertInto_, "insertInto"); }
Player& Game::startPlayer() { return start(*player_, "player"); }
CoinCounter& Game::startCoinCounter() { return start(*coinCounter_, "coinCounter"); }
Lifes& Game::startLifes() { return start(*lifes_, "lifes"); }
Data& Game::startData() { return start(*data_, "data"); }
ClimbDone& Game::startClimbDone() { return start(*climbDone_, "ClimbDone"); }

void Game::startRuntime() {
    startData();
    startPlayer();
    startLifes();
    startCoinCounter();
    startClimbDone();
}

SoundHandler& Game::soundHandler() { return started(*soundHandler_, "soundHandler"); }
InsertInto& Game::groupInserting() { return started(*insertInto_, "insertInto"); }
// Goes to the module directly instead of through started(), so asking early neither trips the
// assertion nor bars the module from starting later.
vx::ObjectId Game::rootContentGroup() const { return insertInto_->content(); }  // none until started
Player& Game::player() { return started(*player_, "player"); }
CoinCounter& Game::coinCounter() { return started(*coinCounter_, "coinCounter"); }
Lifes& Game::lifes() { return started(*lifes_, "lifes"); }
Data& Game::data() { return started(*data_, "data"); }
ClimbDone& Game::climbDone() { return started(*climbDone_, "ClimbDone"); }

}  // namespace game
