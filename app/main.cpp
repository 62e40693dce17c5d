// vexabit-climb: opens the game window, or with --headless replays a script.
#include <fstream>
#include <future>
#include <iostream>

#include "app/documents_dir.h"
#include "app/game_view.h"
#include "app/options.h"
#include "backend/headless/runner.h"
#include "backend/sdl/asset_dir.h"
#include "backend/sdl/audio_assets.h"
#include "backend/sdl/picture_taker.h"
#include "backend/sdl/window_app.h"
#include "game/runtime/Game.h"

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
    hooks.view = app::gameView(engine, game);
    hooks.picture = vx::sdl::writePicture;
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
    if (options.help) {
        std::cout << app::kUsage;
        return 0;
    }

    const app::DocumentsDir documents(options, std::cerr);
    // The window takes the sounds up after its first frame, and SDL_ttf at its first text; they load meanwhile.
    std::future<vx::sdl::AudioAssets> sounds;
    vx::sdl::TtfLoading ttf;
    if (!options.headless) {
        ttf = vx::sdl::loadTtfMeanwhile();
        sounds = std::async(std::launch::async, vx::sdl::loadAudioAssets, vx::sdl::findAssetsDir());
    }

    vx::Engine engine;
    engine.storage.setDocumentsDir(documents.path());
    if (options.seed) engine.platform.seed(*options.seed);
    // Sounds last as long as their files in both modes, so channels free up alike.
    if (options.headless) vx::sdl::registerAudioDurations(vx::sdl::findAssetsDir(), engine.audio);
    game::Game game(engine, game::Settings::load(engine.storage));

    if (options.headless) return runHeadless(engine, game, options);
    return vx::sdl::runWindow(engine, [&] { game.launch(); }, std::move(sounds), std::move(ttf));
}
