// Which seed a launch takes, and what a player sees of it: the window game's
// menu cycles through other palettes at every launch, while two headless
// launches, like two replays of one script, see the very same ones.
#include "app/launch_seed.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "game/define_scenes.h"
#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "tests/support/temp_dir.h"

namespace app {
namespace {

Options windowGame() { return Options{}; }
Options headlessRunner() {
    Options o;
    o.headless = true;
    o.script = "run.script";
    return o;
}

TEST(LaunchSeed, AGivenSeedDecidesInBothModes) {
    for (Options o : {windowGame(), headlessRunner()}) {
        o.seed = 42;
        EXPECT_EQ(launchSeed(o, [] { return std::uint64_t(7); }), 42u) << (o.headless ? "headless" : "window");
    }
}

TEST(LaunchSeed, WithoutOneTheWindowGameTakesTheSystemsEntropyAndTheRunnerKeepsTheFixedSeed) {
    EXPECT_EQ(launchSeed(windowGame(), [] { return std::uint64_t(7); }), 7u);
    EXPECT_EQ(launchSeed(headlessRunner(), [] { return std::uint64_t(7); }), std::nullopt);
}

// Launches the game as the command does with these options and samples the
// menu room's background through its first colour changes.
std::vector<vx::Color> menuPalettesOfALaunch(const Options& options) {
    testsupport::TempDir documents;
    vx::Engine engine;
    engine.storage.setDocumentsDir(documents.path);
    if (const std::optional<std::uint64_t> seed = launchSeed(options)) engine.platform.seed(*seed);
    game::Game game(engine, game::Settings{});
    game::defineScenes(game);
    game.launch();
    for (int frame = 0; frame < 60 * 10 && engine.scenes.current() != "menu"; ++frame) engine.advanceFrames(1);
    EXPECT_EQ(engine.scenes.current(), "menu");
    std::vector<vx::Color> seen;
    for (int change = 0; change < 8; ++change) {
        engine.advanceMs(2000);
        for (vx::ObjectId id : engine.display.children(game.groupInserting().content()))
            if (engine.display.get(id)->name == "BackGround") seen.push_back(engine.display.get(id)->fill);
    }
    EXPECT_EQ(seen.size(), 8u);
    return seen;
}

TEST(LaunchSeed, TwoWindowLaunchesDrawDifferentPalettesTwoHeadlessOnesTheSame) {
    EXPECT_NE(menuPalettesOfALaunch(windowGame()), menuPalettesOfALaunch(windowGame()));
    EXPECT_EQ(menuPalettesOfALaunch(headlessRunner()), menuPalettesOfALaunch(headlessRunner()));
}

}  // namespace
}  // namespace app
