// vexabit-climb: opens the game window, or with --headless replays a script.
#include <future>
#include <iostream>
#include <sstream>
#include <string>

#include "app/app_log.h"
#include "app/documents_dir.h"
#include "app/game_view.h"
#include "app/launch_seed.h"
#include "app/options.h"
#include "backend/headless/runner.h"
#include "backend/sdl/asset_dir.h"
#include "backend/sdl/audio_assets.h"
#include "backend/sdl/picture_taker.h"
#include "backend/sdl/window_app.h"
#include "game/define_scenes.h"
#include "game/runtime/game.h"

namespace {

void logEachLine(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) vx::log(app::kAppLog, line);
}

int runHeadless(vx::Engine& engine, game::Game& game, const app::Options& options) {
    vx::headless::RunHooks hooks;
    hooks.view = app::gameView(engine, game);
    hooks.picture = vx::sdl::writePicture;
    std::ostringstream failure;  // a failed command ends the run, so its line comes last anyway
    const int status = vx::headless::runScriptFile(engine, options.script, hooks, failure, [&] { game.launch(); });
    logEachLine(failure.str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* error = std::get_if<app::OptionsError>(&parsed)) {
        vx::log(app::kAppLog, error->message);
        std::cerr << app::kUsage;
        return 2;
    }
    const app::Options& options = std::get<app::Options>(parsed);
    if (options.help) {
        std::cout << app::kUsage;
        return 0;
    }

    const app::DocumentsDir documents(options);
    // The window takes the sounds up after its first frame, and SDL_ttf at its first text; they load meanwhile.
    std::future<vx::sdl::AudioAssets> sounds;
    vx::sdl::TtfLoading ttf;
    if (!options.headless) {
        ttf = vx::sdl::loadTtfMeanwhile();
        sounds = std::async(std::launch::async, vx::sdl::loadAudioAssets, vx::sdl::findAssetsDir());
    }

    vx::Engine engine;
    engine.storage.setDocumentsDir(documents.path());
    if (const std::optional<std::uint64_t> seed = app::launchSeed(options)) engine.platform.seed(*seed);
    // Sounds last as long as their files in both modes, so channels free up alike.
    if (options.headless) vx::sdl::registerAudioDurations(vx::sdl::findAssetsDir(), engine.audio);
    game::Game game(engine, game::Settings::load(engine.storage));
    game::defineScenes(game);

    if (options.headless) return runHeadless(engine, game, options);
    return vx::sdl::runWindow(
        engine, [&] { game.launch(); }, std::move(sounds), std::move(ttf));
}
