// vexabit-climb: opens the game window, or with --headless replays a script.
#include <functional>
#include <future>
#include <iostream>
#include <sstream>
#include <string>

#include "app/app_log.h"
#include "app/documents_dir.h"
#include "app/game_view.h"
#include "app/launch_seed.h"
#include "app/options.h"
#include "app/stop_signals.h"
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

// The game as both modes build it, saving into `documents`; `play` runs it.
int playGame(const app::Options& options, const app::DocumentsDir& documents,
             const std::function<int(vx::Engine&, game::Game&)>& play) {
    vx::Engine engine;
    engine.storage.setDocumentsDir(documents.path());
    if (const std::optional<std::uint64_t> seed = app::launchSeed(options)) engine.platform.seed(*seed);
    // Sounds last as long as their files in both modes, so channels free up alike.
    if (options.headless) vx::sdl::registerAudioDurations(vx::sdl::findAssetsDir(), engine.audio);
    game::Game game(engine, game::Settings::load(engine.storage));
    game::defineScenes(game);
    return play(engine, game);
}

int runHeadless(const app::Options& options) {
    vx::headless::ScriptFile script(options.script);
    std::ostringstream failure;  // a failed command ends the run, so its line comes last anyway
    // Before the documents folder is made: a run that cannot start makes none.
    if (const int status = vx::headless::checkScriptFile(script, failure); status != 0) {
        logEachLine(failure.str());
        return status;
    }
    const app::StopSignals signals;  // from before the folder is there, so that a signal never leaves it behind
    int status = 0;
    {
        const app::DocumentsDir documents(options);
        status = playGame(options, documents, [&](vx::Engine& engine, game::Game& game) {
            vx::headless::RunHooks hooks;
            hooks.view = app::gameView(engine, game);
            hooks.picture = vx::sdl::writePicture;
            hooks.stopRequested = [&] { return signals.caught(); };
            return vx::headless::runScriptFile(engine, script, hooks, failure, [&] { game.launch(); });
        });
    }
    logEachLine(failure.str());
    signals.dieOfCaughtSignal();
    return status;
}

int runWindowGame(const app::Options& options) {
    const app::DocumentsDir documents(options);
    // The window takes the sounds up after its first frame, and SDL_ttf at its first text; they load meanwhile.
    vx::sdl::TtfLoading ttf = vx::sdl::loadTtfMeanwhile();
    std::future<vx::sdl::AudioAssets> sounds =
        std::async(std::launch::async, vx::sdl::loadAudioAssets, vx::sdl::findAssetsDir());
    return playGame(options, documents, [&](vx::Engine& engine, game::Game& game) {
        return vx::sdl::runWindow(
            engine, [&] { game.launch(); }, std::move(sounds), std::move(ttf));
    });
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
    return options.headless ? runHeadless(options) : runWindowGame(options);
}
