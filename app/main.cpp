// vexabit-climb: opens the game window, or with --headless replays a script.
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "backend/headless/runner.h"
#include "game/Game.h"

namespace {

int runHeadless(vx::Engine& engine, game::Game& game, const app::Options& options) {
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "cannot read script " << options.script << '\n';
        return 2;
    }
    auto parsed = vx::headless::parseScript(file);
    if (auto* error = std::get_if<vx::headless::ScriptError>(&parsed)) {
        std::cerr << "line " << error->line << ": " << error->message << '\n';
        return 2;
    }
    vx::headless::RunHooks hooks;
    hooks.view.globals = [&] { return game.state.snapshot(); };
    hooks.view.rootGroup = [&] { return game.rootContentGroup(); };
    hooks.view.player = [&] { return game.state.player; };
    game.launch();
    return vx::headless::runScript(engine, std::get<std::vector<vx::headless::ScriptCommand>>(parsed), hooks,
                                   std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* error = std::get_if<app::OptionsError>(&parsed)) {
        std::cerr << error->message << '\n' << app::kUsage;
        return 2;
    }
    const app::Options& options = std::get<app::Options>(parsed);

    vx::Engine engine;
    engine.storage.setDocumentsDir(options.docs.empty() ? app::defaultDocumentsDir() : options.docs);
    if (options.seed) engine.platform.seed(*options.seed);
    game::Game game(engine, game::Settings::load(engine.storage));

    if (options.headless) return runHeadless(engine, game, options);
    std::cerr << "the game window is not built yet; run the game with --headless --script FILE\n";
    return 1;
}
