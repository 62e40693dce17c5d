// The running game: the engine it runs on, the shared state, the settings and
// the runtime modules. Each module is made on first use and kept for the run;
// a module that needs another asks for it first, so the order in which they
// come into being follows from their needs and is recorded. A module's first
// use resets the values it owns to not set (then reads its files, if any).
// The engine must outlive the game.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/runtime/GameState.h"
#include "game/runtime/Settings.h"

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
    vx::TimerId timerfullscreenNUN;

    SoundHandler& soundHandler();
    InsertInto& groupInserting();  // the module insertInto, by its table's name
    Player& player();
    CoinCounter& coinCounter();
    Lifes& lifes();
    Data& data();
    ClimbDone& climbDone();

    // The root content group once insertInto exists, else {}; never initialises it.
    vx::ObjectId rootContentGroup() const;

    // Module names in the order they were initialised.
    const std::vector<std::string>& initialisedModules() const { return initialised_; }

private:
    template <class Module>
    Module& module(std::unique_ptr<Module>& slot, const char* name);

    std::vector<std::string> initialised_;
    std::unique_ptr<SoundHandler> soundHandler_;
    std::unique_ptr<InsertInto> insertInto_;
    std::unique_ptr<Player> player_;
    std::unique_ptr<CoinCounter> coinCounter_;
    std::unique_ptr<Lifes> lifes_;
    std::unique_ptr<Data> data_;
    std::unique_ptr<ClimbDone> climbDone_;
};

}  // namespace game
