/*
 * Checks how a game is assembled and started: when its scenes become known, what launch asks of
 * the platform, in which order the runtime modules start, and what the snapshot of the shared
 * state shows. The fixture hands each test an engine and a game that is wired but neither launched
 * nor given a started module, so a test begins by calling launch or the start methods itself.
 * Tests that need an unwired game or other settings build their own engine beside the fixture's.
 * The tests on unstarted modules split by build: one runs where assertions stop the process, the
 * other where they only log.
 */
#include "game/runtime/game.h"

#include <algorithm>

#include "game/runtime/insertInto.h"
#include "game/runtime/player.h"
#include "game/runtime/saved_value.h"
#include "tests/game/runtime/game_fixture.h"

namespace {

using GameLaunch = gametest::GameTest;

// The runtime stands on its own: a game knows no scene until its maker wires them.
TEST(GameWiring, AGameKnowsNoSceneUntilItsScenesAreDefined) {
    // A plain TEST with its own engine, because the fixture's constructor has already run
    // defineScenes and could not show the state before it.
    vx::Engine engine;
    game::Game bare(engine, game::Settings{});
    const std::vector<std::string> scenes{"splashScreen", "menu", "levelChanger", "ClimbStart", "LevelDec.Level23Dec"};
    for (const std::string& scene : scenes) EXPECT_FALSE(engine.scenes.isDefined(scene)) << scene;
    game::defineScenes(bare);
    for (const std::string& scene : scenes) EXPECT_TRUE(engine.scenes.isDefined(scene)) << scene;
}

TEST_F(GameLaunch, SetsThePlatformUpAndAsksForTheSplash) {
    testing::internal::CaptureStdout();
    captureStderr();
    game->launch();
    // Both captures end before the first assertion, so a failure message reaches the real output
    // instead of being swallowed.
    std::string console = testing::internal::GetCapturedStdout();
    std::string errors = testing::internal::GetCapturedStderr();

    // The cast is to a reference, so an engine holding some other service throws here and fails
    // the test.
    auto& ads = dynamic_cast<vx::LocalAdService&>(engine.platform.ads());
    EXPECT_EQ(ads.initCalls, 1);
    EXPECT_FALSE(ads.initTestMode);
    EXPECT_FALSE(ads.initUserConsent);
    EXPECT_FALSE(ads.initHadKey);
    EXPECT_EQ(console, "succes\n");
    EXPECT_TRUE(engine.input.multitouch());
    EXPECT_TRUE(engine.platform.statusBarHidden);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(engine.scenes.current(), "splashScreen");
}

TEST_F(GameLaunch, ImmersiveModeIsReappliedEverySecondOnAndroid) {
    engine.platform.name = "Android";
    engine.platform.version = "4.3";
    testing::internal::CaptureStdout();
    captureStderr();
    game->launch();
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();

    // A frame is 1000/60 ms: 59 frames make 983 ms, just short of the first tick, and the 60th
    // reaches 1000 ms.
    engine.advanceFrames(59);  // 983 ms
    EXPECT_TRUE(engine.platform.systemUiRequests.empty()) << "not during the first second";
    engine.advanceFrames(1);  // 1000 ms
    EXPECT_EQ(engine.platform.systemUiRequests, std::vector<std::string>{"lowProfile"});
    // The version changes while the timer is already running, so the second tick shows that it is
    // read at each tick and not once at launch.
    engine.platform.version = "4.4.2";
    engine.advanceMs(1000);
    EXPECT_EQ(engine.platform.systemUiRequests, (std::vector<std::string>{"lowProfile", "immersiveSticky"}));
    engine.advanceMs(1000);
    EXPECT_EQ(engine.platform.systemUiRequests.size(), 3u) << "every second for the whole run";

    // Counted right before the reset, so the difference of exactly one belongs to the game. The
    // engine outlives the game here, and its timers can be counted afterwards.
    const std::size_t timers = engine.timers.pendingCount();
    game.reset();
    EXPECT_EQ(engine.timers.pendingCount(), timers - 1) << "the game's end ends its timer";
}

TEST_F(GameLaunch, TimerTicksWithoutEffectOffAndroid) {
    testing::internal::CaptureStdout();
    captureStderr();
    game->launch();
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    // Long enough for three one-second ticks, at 1000, 2000 and 3000 ms, on the platform name the
    // engine starts with.
    engine.advanceMs(3100);
    EXPECT_TRUE(engine.platform.systemUiRequests.empty());
    EXPECT_TRUE(game->timerfullscreenNUN) << "still held";
}

TEST_F(GameLaunch, AValidAppKeyReachesTheAdvertisingService) {
    // The key travels in the settings given to the constructor. The fixture's game was already
    // made with default settings, so a second engine and game carry this one.
    vx::Engine other;
    game::Settings settings;
    settings.adAppKey = std::string(48, 'a');
    game::Game keyed(other, settings);
    game::defineScenes(keyed);
    testing::internal::CaptureStdout();
    captureStderr();
    keyed.launch();
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(dynamic_cast<vx::LocalAdService&>(other.platform.ads()).initHadKey);
}

using Modules = gametest::GameTest;

// soundHandler and insertInto are not started by name below; they enter the list as needs of the
// modules that are, and stand before player. The second startPlayer adds no second entry.
TEST_F(Modules, StartInTheOrderTheirNeedsGiveAndOnlyOnce) {
    EXPECT_TRUE(game->initialisedModules().empty());
    game->startData();
    game->startPlayer();
    game->startLifes();
    game->startCoinCounter();
    game->startPlayer();
    game->startClimbDone();
    EXPECT_EQ(game->initialisedModules(), (std::vector<std::string>{"data", "soundHandler", "insertInto", "player",
                                                                    "lifes", "coinCounter", "ClimbDone"}));
    state().numberOfLifes = 4;
    game->startLifes();  // already started: its values stay
    EXPECT_EQ(state().numberOfLifes, 4);
}

using ModulesDeathTest = gametest::GameTest;

// EXPECT_DEATH runs the getter in a child process and matches the text against its stderr, so it
// can only pass in a build whose assertions end the process.
TEST_F(ModulesDeathTest, UsingAModuleThatWasNeverStartedIsAProgrammingError) {
    if (!vx::kAssertsStop) GTEST_SKIP() << "a player's build logs a programming error and goes on";
    EXPECT_DEATH(game->lifes(), "used before it is started");
}

// A getter that finds its module never started in a player's build uses it as
// it stands: no module is started there, so none puts back a value the game
// read before.
TEST_F(Modules, APlayersBuildGetterFindsItsModuleNeverStartedKeepsEveryLoadedValueAndSaysSoOnce) {
    if (vx::kAssertsStop) GTEST_SKIP() << "a checked build stops at a programming error";
    using game::GameState;
    // Each row pairs a file with the state member it fills, through a pointer to member, so one
    // loop can write, load and check them all. The texts are valid for their files; a refused one
    // would stop the test at the ASSERT below.
    const struct {
        const game::SavedFile& file;
        const char* text;
        std::optional<int> GameState::*value;
    } saved[] = {{game::savedFiles::numberOfLifes, "3", &GameState::numberOfLifes},
                 {game::savedFiles::UnlockedLevels, "7", &GameState::UnlockedLevels},
                 {game::savedFiles::UnlockedLevelsDec, "4", &GameState::UnlockedLevelsDec},
                 {game::savedFiles::numberOfCoins, "2", &GameState::numberOfCoins},
                 {game::savedFiles::coinCheck, "1", &GameState::coinCheck},
                 {game::savedFiles::Climbdone, "1", &GameState::Climbdone},
                 {game::savedFiles::firstPlay, "22", &GameState::firstPlay},
                 {game::savedFiles::soundChoice, "2", &GameState::soundChoice},
                 {game::savedFiles::colorCheck, "2", &GameState::colorCheck}};
    GameState& values = state();
    for (const auto& s : saved) {
        writeFile(s.file.name, s.text);
        game::loadSavedValue(engine.storage, s.file, values.*s.value);
        ASSERT_EQ(values.*s.value, std::stoi(s.text)) << s.file.name;
    }
    // The reference for both later comparisons, taken after the loads and before any getter runs.
    const nlohmann::json loaded = values.snapshot();

    const std::vector<std::string> lines = testsupport::linesLoggedBy([&] {
        // Seven getters twice over make fourteen uses of unstarted modules, yet one line is
        // expected for all of them together.
        for (int twice = 0; twice < 2; ++twice) {
            game->soundHandler();
            game->groupInserting();
            game->player();
            game->coinCounter();
            game->lifes();
            game->data();
            game->climbDone();
        }
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("programming error: a runtime module is used before it is started"), std::string::npos);
    EXPECT_EQ(values.snapshot(), loaded);
    // Literal values as well, since two snapshots that both lacked the loaded values would still
    // compare equal.
    EXPECT_EQ(values.snapshot()["numberOfLifes"], 3);
    EXPECT_EQ(values.snapshot()["UnlockedLevels"], 7);
    EXPECT_TRUE(game->initialisedModules().empty()) << "a getter starts nothing";

    // Nor does a start that comes late, after the getter: it would put the values back to their defaults.
    game->startSoundHandler();
    game->startGroupInserting();
    game->startRuntime();
    EXPECT_EQ(values.snapshot(), loaded) << "a late start keeps every loaded value";
    EXPECT_TRUE(game->initialisedModules().empty()) << "a module used unstarted is never started";
}

TEST_F(Modules, SnapshotNamesEverySharedValue) {
    nlohmann::json before = state().snapshot();
    for (const char* name : {"numberOfLifes", "numberOfCoins",  "coinCheck",   "UnlockedLevels", "UnlockedLevelsDec",
                             "Climbdone",     "firstPlay",      "soundChoice", "colorCheck",     "player",
                             "motionxL",      "motionxR",       "speed",       "buttonRights",   "buttonLefts",
                             "bubble",        "text1",          "lifeCounter", "box1",           "coinCounter",
                             "box2",          "coinCounterLife"}) {
        // The name must be looked up before it is read: operator[] on a non-const json object adds
        // a missing key as null, and the next check would then pass for a name the snapshot never
        // had.
        ASSERT_TRUE(before.contains(name)) << name;
        EXPECT_TRUE(before[name].is_null()) << name;
    }

    state().numberOfLifes = 5;
    game->startPlayer().createPlayer(158, 390);
    nlohmann::json after = state().snapshot();
    EXPECT_EQ(after["numberOfLifes"], 5);
    // A display object appears in the snapshot by its name, while plain numbers appear as they
    // are. motionxR shows 0 here, which differs from the null it had before the player was
    // created.
    EXPECT_EQ(after["player"], "player");
    EXPECT_EQ(after["speed"], 2.5);
    EXPECT_EQ(after["motionxR"], 0);

    game->player().removeEventListeners();
    EXPECT_TRUE(state().snapshot()["player"].is_null());
}

}  // namespace
