// The running game: the engine it runs on, the shared state, the settings and
// the runtime modules. Every module is built with the game and does nothing
// until it is started by an explicit call where the game first needs it (the
// splash starts data, the menu the square's modules and the counters; a module
// that needs another starts it first); starting it again does nothing.
// Starting a module resets the values it owns to not set, then reads its
// files, if any. The order in which modules start is recorded. A getter only
// finds its module: one never started is a programming error, which stops a
// checked build; a player's build says so once and uses the module as it
// stands from then on, never starting it later, so no value read meanwhile is
// put back.
// The engine must outlive the game. A new game knows no scene yet: its maker
// wires them with defineScenes (game/define_scenes.h).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/runtime/game_state.h"
#include "game/runtime/settings.h"

namespace game {

class SoundHandler;
class InsertInto;
class Player;
class CoinCounter;
class Lifes;
class Data;
class ClimbDone;

class Game {
public:
    Game(vx::Engine& engine, Settings settings);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Start-up, once per launch: advertising, the immersive-mode timer,
    // multitouch, the status bar, then "splashScreen".
    void launch();

    vx::Engine& engine;
    GameState state;
    const Settings settings;
    vx::Subscription timerfullscreenNUN;  // the immersive-mode timer, for the whole run

    SoundHandler& startSoundHandler();
    InsertInto& startGroupInserting();
    Player& startPlayer();
    CoinCounter& startCoinCounter();
    Lifes& startLifes();
    Data& startData();
    ClimbDone& startClimbDone();
    // Every runtime module, in the order the splash and the menu start them: for
    // hosts that enter a floor without the front end (tests, the solver, benchmarks).
    void startRuntime();

    SoundHandler& soundHandler();
    InsertInto& groupInserting();  // the module insertInto, by its table's name
    Player& player();
    CoinCounter& coinCounter();
    Lifes& lifes();
    Data& data();
    ClimbDone& climbDone();

    // The root content group once insertInto is started, else {}; never starts it.
    vx::ObjectId rootContentGroup() const;

    // Module names in the order they were initialised.
    const std::vector<std::string>& initialisedModules() const { return initialised_; }

private:
    bool isStarted(const char* name) const;
    bool wasUsedUnstarted(const char* name) const;
    template <class Module>
    Module& start(Module& module, const char* name);
    template <class Module>
    Module& started(Module& module, const char* name);

    std::vector<std::string> initialised_;
    std::vector<std::string> usedUnstarted_;  // a player's build's programming errors: never started later
    const std::unique_ptr<SoundHandler> soundHandler_;
    const std::unique_ptr<InsertInto> insertInto_;
    const std::unique_ptr<Player> player_;
    const std::unique_ptr<CoinCounter> coinCounter_;
    const std::unique_ptr<Lifes> lifes_;
    const std::unique_ptr<Data> data_;
    const std::unique_ptr<ClimbDone> climbDone_;
};

}  // namespace game
