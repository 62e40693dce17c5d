/*
 * Drives Scenes through go-tos, removals and timers and compares the exact order of scene calls
 * with an expected list. The fixture's factories build LoggingScene objects that write to its log;
 * take empties that log, so a check sees just what happened since the last one. Hooks keyed by
 * name run inside a call or a module load, which lets a test change scenes in the middle of a
 * change. The last two tests do without the fixture and use plain scenes or an Engine.
 */
#include "engine/scenes.h"

#include "engine/engine.h"
#include "tests/support/expected_log.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vx {
namespace {

using Log = std::vector<std::string>;
struct ScenesTest;

// A scene that logs every call made on it as "<name> <call>" and runs the
// test's hook for that call, if any.
struct LoggingScene : Scene {
    LoggingScene(ScenesTest& test, std::string name) : test(test), name(std::move(name)) {}
    ~LoggingScene() override;

    void create() override { call("create"); }
    void show(ScenePhase phase) override { call(phase == ScenePhase::Will ? "show will" : "show did"); }
    void hide(ScenePhase phase) override { call(phase == ScenePhase::Will ? "hide will" : "hide did"); }
    void destroy() override { call("destroy"); }
    void call(const std::string& what);

    ScenesTest& test;
    std::string name;
    TimerId timer;
    int calls = 0;  // written after each hook, so a scene freed too early shows up under ASan
};

struct ScenesTest : ::testing::Test {
    // Members are destroyed from last to first, and a freed scene still writes to the log, so the
    // log must stay declared above the timers and scenes, which can both hold scenes.
    Log log;
    std::map<std::string, std::function<void(LoggingScene&)>> on;  // "<name> <call>" -> hook
    std::map<std::string, std::function<void()>> onLoad;           // module load-time code
    Timers timers;
    Scenes scenes{timers};

    void define(const std::string& name) {
        // The load line is logged and the load hook run before the scene exists, so whatever the
        // hook removes shows up between the load and create lines.
        scenes.define(name, [this, name] {
            log.push_back(name + " load");
            if (auto hook = onLoad.find(name); hook != onLoad.end()) hook->second();
            return std::make_shared<LoggingScene>(*this, name);
        });
    }
    void defineAll(std::initializer_list<const char*> names) {
        for (const char* name : names) define(name);
    }
    Log take() { return std::exchange(log, {}); }
};

LoggingScene::~LoggingScene() { test.log.push_back(name + " freed"); }

void LoggingScene::call(const std::string& what) {
    const std::string key = name + " " + what;
    test.log.push_back(key);
    if (auto hook = test.on.find(key); hook != test.on.end()) hook->second(*this);
    ++calls;
}

// A length of 0 finishes the change inside gotoScene, as the fourth step below expects; a longer
// one leaves the did calls to a timer.
SceneOptions fade(double ms) { return SceneOptions{true, ms}; }

TEST_F(ScenesTest, ChangesCallTheScenesInOrder) {
    testsupport::expectLogLine("\"B\" is already shown");
    defineAll({"A", "B"});
    struct Step {
        std::string to;
        SceneOptions options;
        Log expected;
    };
    // The steps share one Scenes, so their order matters: the first has no scene to hide, and the
    // last asks for B again, which logs the line expected above.
    const std::vector<Step> steps = {
        {"A", {}, {"A load", "A create", "A show will", "A show did"}},
        {"B", {}, {"B load", "B create", "A hide will", "B show will", "A hide did", "B show did"}},
        {"A", {}, {"B hide will", "A show will", "B hide did", "A show did"}},  // loaded: no module, no create
        {"B", fade(0), {"A hide will", "B show will", "A hide did", "B show did"}},
        {"B", {}, {}},  // already shown: nothing
    };
    for (const Step& step : steps) {
        scenes.gotoScene(step.to, step.options);
        EXPECT_EQ(take(), step.expected) << "to " << step.to;
        EXPECT_EQ(scenes.current(), step.to);
    }
    EXPECT_EQ(scenes.loaded(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ScenesTest, AFadeDelaysTheDidPhaseAndAGoToWaitsForIt) {
    defineAll({"A", "B", "C"});
    scenes.gotoScene("A");
    take();

    scenes.gotoScene("B", fade(500));
    EXPECT_EQ(take(), (Log{"B load", "B create", "A hide will", "B show will"}));
    EXPECT_EQ(scenes.current(), "A");
    scenes.gotoScene("C");  // during the fade: waits
    // One millisecond short of the fade's end: neither the did calls nor even C's load may have
    // happened.
    timers.runDue(499);
    EXPECT_EQ(take(), Log{});

    // This single call ends the fade and then runs the waiting go-to, which has no fade of its own
    // and so completes at once.
    timers.runDue(500);
    EXPECT_EQ(take(), (Log{"A hide did", "B show did", "C load", "C create", "B hide will", "C show will", "B hide did",
                           "C show did"}));
    EXPECT_EQ(scenes.current(), "C");
}

TEST_F(ScenesTest, AGoToFromInsideAChangeRunsAfterIt) {
    defineAll({"A", "B", "C"});
    on["A show will"] = [&](LoggingScene&) { scenes.gotoScene("B"); };
    on["B show did"] = [&](LoggingScene&) { scenes.gotoScene("C"); };
    // One outer call makes three changes. B is requested in the middle of A's change, yet A show
    // did still comes before B load; C is requested by a change that had itself been waiting.
    scenes.gotoScene("A");
    EXPECT_EQ(take(), (Log{"A load", "A create", "A show will", "A show did",                               //
                           "B load", "B create", "A hide will", "B show will", "A hide did", "B show did",  //
                           "C load", "C create", "B hide will", "C show will", "B hide did", "C show did"}));
    EXPECT_EQ(scenes.current(), "C");
}

TEST_F(ScenesTest, TheSceneBeingLeftCanBeRemovedDuringTheChange) {
    defineAll({"menu", "info", "levelChanger"});
    scenes.gotoScene("menu");
    take();

    // Like the info screen: its show removes the scene it replaces.
    on["info show will"] = [&](LoggingScene&) { scenes.removeScene("menu"); };
    // menu goes between the will and did calls: it gets no hide did, while info's change still
    // completes.
    scenes.gotoScene("info");
    EXPECT_EQ(take(), (Log{"info load", "info create", "menu hide will", "info show will", "menu destroy", "menu freed",
                           "info show did"}));
    EXPECT_EQ(scenes.loaded(), std::vector<std::string>{"info"});

    // Like a level dispatcher: its module removes the scene it replaces before anything else.
    onLoad["levelChanger"] = [&] { scenes.removeScene("info"); };
    // info is removed while the new module loads, before any hide call, so the change goes on as
    // if from no scene.
    scenes.gotoScene("levelChanger");
    EXPECT_EQ(take(), (Log{"levelChanger load", "info destroy", "info freed", "levelChanger create",
                           "levelChanger show will", "levelChanger show did"}));

    // Going back reloads the removed scene through its module.
    scenes.gotoScene("info");
    // The hook on info show will is still set and asks for menu's removal again; menu is not
    // loaded, so that does nothing, and levelChanger receives both its hide calls.
    EXPECT_EQ(take(), (Log{"info load", "info create", "levelChanger hide will", "info show will",
                           "levelChanger hide did", "info show did"}));
}

TEST_F(ScenesTest, TheSceneBeingLeftCanBeRemovedDuringAFade) {
    defineAll({"A", "B"});
    scenes.gotoScene("A");
    scenes.gotoScene("B", fade(300));
    take();
    scenes.removeScene("A");
    // The timer must still finish the change with the outgoing scene gone: B gets show did, and
    // there is no A hide did.
    timers.runDue(300);
    EXPECT_EQ(take(), (Log{"A destroy", "A freed", "B show did"}));
    EXPECT_EQ(scenes.current(), "B");
}

TEST_F(ScenesTest, RemovingTheCurrentSceneLeavesNoneAndItsNextVisitLoadsItAgain) {
    defineAll({"A"});
    scenes.gotoScene("A");
    take();
    // Removing the shown scene destroys it without hide calls and leaves current empty, which is
    // why the later go-to is not refused as already shown.
    scenes.removeScene("A");
    scenes.removeScene("A");        // no longer loaded: nothing
    scenes.removeScene("nowhere");  // unknown: nothing
    EXPECT_EQ(take(), (Log{"A destroy", "A freed"}));
    EXPECT_EQ(scenes.current(), "");
    EXPECT_FALSE(scenes.isLoaded("A"));
    EXPECT_EQ(scenes.scene("A"), nullptr);

    scenes.gotoScene("A");
    EXPECT_EQ(take(), (Log{"A load", "A create", "A show will", "A show did"}));
    EXPECT_TRUE(scenes.isLoaded("A"));
    EXPECT_NE(scenes.scene("A"), nullptr);
}

TEST_F(ScenesTest, ASceneRemovedInsideItsOwnCallbackIsFreedAfterItReturns) {
    defineAll({"A"});
    on["A show did"] = [&](LoggingScene& self) {
        scenes.removeScene("A");
        EXPECT_EQ(log.back(), "A destroy");  // destroyed, not yet freed
        // Writes to the scene after its removal; the last log line carries the new name only if
        // the free came later.
        self.name += " (removed)";
    };
    scenes.gotoScene("A");
    EXPECT_EQ(take(), (Log{"A load", "A create", "A show will", "A show did", "A destroy", "A (removed) freed"}));
}

TEST_F(ScenesTest, ATimerThatLeavesItsSceneFinishesAfterTheNextSceneRemovesIt) {
    defineAll({"splash", "menu"});
    on["splash create"] = [&](LoggingScene& self) {
        // shared_from_this works here because make_shared already owns the scene when create is
        // called. The closure keeps the scene alive, while the scene holds just the timer's id, so
        // the two do not keep each other alive.
        self.timer = timers.after(5000, [scene = self.shared_from_this(), this] {
            auto& splash = static_cast<LoggingScene&>(*scene);
            scenes.gotoScene("menu", fade(0));
            splash.name += " (left)";  // still alive: the timer holds it
        });
    };
    on["splash destroy"] = [&](LoggingScene& self) { timers.cancel(self.timer); };  // the running timer
    onLoad["menu"] = [&] { scenes.removeScene("splash"); };

    scenes.gotoScene("splash");
    // Everything runs inside the timer's own callback: the go-to loads menu, menu's module removes
    // splash, and splash's destroy hook cancels the timer that is still running. The cancel must
    // not free the closure yet, since the callback goes on to use the scene it holds; the free
    // comes last.
    timers.runDue(5000);
    EXPECT_EQ(take(), (Log{"splash load", "splash create", "splash show will", "splash show did", "menu load",
                           "splash destroy", "menu create", "menu show will", "menu show did", "splash (left) freed"}));
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(ScenesTest, UnknownNamesGoToTheFallback) {
    defineAll({"menu", "A"});
    scenes.setFallback("menu");
    scenes.gotoScene("A");
    take();

    EXPECT_EQ(testsupport::linesLoggedBy([&] { scenes.gotoScene("Levels.Level50"); }),
              std::vector<std::string>{"scenes: no scene named \"Levels.Level50\"; going to \"menu\""});
    EXPECT_EQ(take(),
              (Log{"menu load", "menu create", "A hide will", "menu show will", "A hide did", "menu show did"}));
    EXPECT_EQ(scenes.current(), "menu");

    scenes.setFallback("home");  // not defined: stay where we are
    EXPECT_EQ(testsupport::linesLoggedBy([&] { scenes.gotoScene("nowhere"); }),
              std::vector<std::string>{"scenes: no scene named \"nowhere\", nor the fallback \"home\"; staying"});
    EXPECT_EQ(take(), Log{});
    EXPECT_EQ(scenes.current(), "menu");
}

TEST_F(ScenesTest, GoingToTheSceneShownSaysSoOnce) {
    defineAll({"A"});
    scenes.gotoScene("A");
    take();
    EXPECT_EQ(testsupport::linesLoggedBy([&] { scenes.gotoScene("A"); }),
              std::vector<std::string>{"scenes: \"A\" is already shown"});
    EXPECT_EQ(take(), Log{});
}

TEST_F(ScenesTest, EveryVisitAfterAnUnloadRunsTheModuleAgain) {
    defineAll({"menu", "menuLoad", "Levels.Level1"});
    onLoad["menu"] = [&] { scenes.removeScene("menuLoad"); };
    onLoad["menuLoad"] = [&] {
        scenes.removeScene("menu");
        scenes.removeScene("Levels.Level1");
    };
    int menuLoads = 0;
    on["menu create"] = [&](LoggingScene&) { ++menuLoads; };
    // menuLoad's module unloads menu and the level, the latter while it is the current scene, so
    // the next round must build menu afresh: three rounds, three creates.
    for (int visit = 0; visit < 3; ++visit) {
        scenes.gotoScene("menu");
        scenes.gotoScene("Levels.Level1");
        scenes.gotoScene("menuLoad");
        EXPECT_EQ(scenes.loaded(), std::vector<std::string>{"menuLoad"});
    }
    EXPECT_EQ(menuLoads, 3);
}

TEST_F(ScenesTest, LoadedNamesAreSortedAndDefinitionsChecked) {
    defineAll({"b", "c", "a"});
    scenes.gotoScene("c");
    scenes.gotoScene("a");
    EXPECT_EQ(scenes.loaded(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(scenes.isDefined("b"));
    EXPECT_FALSE(scenes.isDefined("d"));
    testsupport::expectLogLine("\"d\" defined without a module; ignored");
    scenes.define("d", nullptr);  // refused
    EXPECT_FALSE(scenes.isDefined("d"));
}

TEST_F(ScenesTest, AFamilyDefinesTheNamesItKnowsAndADefinitionWinsOverIt) {
    // The floors' family: every name that starts "floor.".
    scenes.defineFamily([this](const std::string& name) -> Scenes::Factory {
        // rfind with start 0 can match only at the very beginning, so this is a prefix test; a
        // null factory says the family does not know the name.
        if (name.rfind("floor.", 0) != 0) return nullptr;
        return [this, name] {
            log.push_back(name + " load from the family");
            return std::make_shared<LoggingScene>(*this, name);
        };
    });
    define("floor.2");
    EXPECT_TRUE(scenes.isDefined("floor.1"));
    EXPECT_FALSE(scenes.isDefined("menu"));
    scenes.gotoScene("floor.1");
    scenes.gotoScene("floor.2");
    EXPECT_EQ(take(), (Log{"floor.1 load from the family", "floor.1 create", "floor.1 show will", "floor.1 show did",
                           "floor.2 load", "floor.2 create", "floor.1 hide will", "floor.2 show will",
                           "floor.1 hide did", "floor.2 show did"}));
    testsupport::expectLogLine("scenes: no scene named \"menu\", nor the fallback \"\"; staying");
    scenes.gotoScene("menu");
    EXPECT_EQ(scenes.current(), "floor.2");
}

TEST_F(ScenesTest, TheNewestFamilyAnswersForANameTwoKnow) {
    // As a game wired again on the same engine: the older family's game may be gone.
    const auto family = [this](std::string which) {
        // The outer lambda is the family, the inner one the factory for a single name. Both hold
        // their strings by value because they are called after the function that made them has
        // returned.
        return [this, which](const std::string& name) -> Scenes::Factory {
            return [this, which, name] {
                log.push_back(name + " load from the " + which + " family");
                return std::make_shared<LoggingScene>(*this, name);
            };
        };
    };
    scenes.defineFamily(family("old"));
    scenes.defineFamily(family("new"));
    scenes.gotoScene("floor.1");
    EXPECT_EQ(take().front(), "floor.1 load from the new family");
}

TEST(ScenesLifetime, APendingFadeOutlivingTheScenesDoesNothing) {
    Timers timers;
    {
        Scenes scenes(timers);
        scenes.define("A", [] { return std::make_shared<Scene>(); });
        scenes.define("B", [] { return std::make_shared<Scene>(); });
        scenes.gotoScene("A");
        // The fade's timer is now due at 500, and the block's end destroys the Scenes it was
        // started for while the Timers live on.
        scenes.gotoScene("B", fade(500));
    }
    timers.runDue(500);
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(ScenesInTheEngine, FadesAndTimersRunOnGameTime) {
    Engine engine;
    // Declared after the engine, the log is destroyed before it, so a Timed scene must not log
    // from its destructor as LoggingScene does: the engine can still hold scenes by then.
    Log log;
    struct Timed : Scene {
        Timed(Engine& e, Log& l, std::string n) : engine(e), log(l), name(std::move(n)) {}
        void show(ScenePhase phase) override {
            log.push_back(name + (phase == ScenePhase::Will ? " will " : " did ") +
                          std::to_string(int(engine.timeMs())));
        }
        Engine& engine;
        Log& log;
        std::string name;
    };
    struct Splash : Timed {
        using Timed::Timed;
        void create() override {
            // self keeps the splash alive through its own removal.
            engine.timers.after(5000, [self = shared_from_this(), &scenes = engine.scenes] {
                scenes.gotoScene("menu", fade(0));  // the menu's module removes us meanwhile
            });
        }
    };
    engine.scenes.define("splashScreen", [&] { return std::make_shared<Splash>(engine, log, "splash"); });
    engine.scenes.define("menu", [&] {
        engine.scenes.removeScene("splashScreen");
        return std::make_shared<Timed>(engine, log, "menu");
    });
    engine.scenes.define("info", [&] { return std::make_shared<Timed>(engine, log, "info"); });

    engine.scenes.gotoScene("splashScreen");
    engine.advanceMs(5000);
    EXPECT_EQ(engine.scenes.current(), "menu");
    EXPECT_EQ(engine.scenes.loaded(), std::vector<std::string>{"menu"});
    engine.scenes.gotoScene("info", fade(500));
    // Thirty frames at 60 a second last 500 ms, so the fade begun at 5000 ends on the 30th frame,
    // not the 29th.
    engine.advanceFrames(29);  // 5483 ms
    EXPECT_EQ(engine.scenes.current(), "menu");
    engine.advanceFrames(1);
    EXPECT_EQ(log, (Log{"splash will 0", "splash did 0", "menu will 5000", "menu did 5000", "info will 5000",
                        "info did 5500"}));
}

}  // namespace
}  // namespace vx
