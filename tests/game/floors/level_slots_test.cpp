// The template's slots: a mechanic written once runs at each slot, in the
// template's order, on every road out, and sees the floor still standing in
// its teardown actions.
#include <gtest/gtest.h>

#include "game/floors/Levels/floor_parts.h"
#include "game/floors/level_mechanic.h"
#include "tests/game/floors/floor_fixture.h"

namespace {

using floortest::FloorTest;
using Calls = std::vector<std::string>;

// Overrides each slot to append its name to a list owned by the test. The list is held by
// reference, so the entries outlast the mechanic, and the list must outlive it.
class Recorder : public game::LevelMechanic {
public:
    explicit Recorder(Calls& calls) : calls_(calls) {}
    void showActions(game::LevelVisit& v) override { note("show", v); }
    void attachListeners(game::LevelVisit& v) override { note("attach", v); }
    void paletteActions(game::LevelVisit& v) override { note("palette", v); }
    void builtActions(game::LevelVisit& v) override { note("built", v); }
    void deathActions(game::LevelVisit& v) override { note("death", v); }
    void gameOverActions(game::LevelVisit& v) override { note("gameOver", v); }
    void leaveActions(game::LevelVisit& v) override { note("leave", v); }
    void teardownActions(game::LevelVisit& v) override { note("teardown", v); }

private:
    // Each call notes whether the floor's platform still stands.
    void note(const char* slot, game::LevelVisit& v) {
        // A plus means the lookup found platform1, a minus that it gave null, so one string
        // records both the order and whether the floor stood.
        calls_.push_back(std::string(slot) + (v.objects()["platform1"] ? "+" : "-"));
    }
    Calls& calls_;
};

// Enters the floor in the constructor, so the build's calls are already listed when a test begins;
// tests of later slots clear them first.
class Slots : public FloorTest {
protected:
    Slots() {
        game::LevelRecord r = game::climbLevel(6);
        r.start = {160, 500};
        r.respawn = {160, 490};
        r.gateCentre = {160, 200};
        r.objects =
            game::join({{game::platform("platform1", {50, 10}, {250, 300}), game::spike("spike", {10, 3}, {100, 300})},
                        game::gate(*r.gateCentre, game::FirstPost::Left)});
        // A factory, not an instance: each Recorder it makes writes into the same list.
        r.mechanics = {[this] { return std::make_unique<Recorder>(calls); }};
        game::defineLevelScene(*game, r);
        engine.scenes.gotoScene("Levels.Level6");
    }
    Calls calls;
};

TEST_F(Slots, BuildRunsShowAttachPaletteAndBuiltInOrder) {
    // The show slot runs before the objects exist, hence its minus.
    EXPECT_EQ(calls, (Calls{"show-", "attach+", "palette+", "built+"}));
}

TEST_F(Slots, TheExitRunsTheLeaveActionsAtOnceAndTheTeardownBeforeTheObjectsGo) {
    calls.clear();
    // The gate centre is x 160 and the posts stand 10 to either side.
    teleport(150, 200);  // on a post
    engine.advanceFrames(2);
    EXPECT_EQ(calls, (Calls{"leave+"}));
    engine.advanceMs(1000);
    EXPECT_EQ(calls, (Calls{"leave+", "teardown+"}));
}

TEST_F(Slots, ADeathRunsTheDeathActionsAndAGameOverItsOwnThenLeaveAndTeardown) {
    // One life, so a single death passes through the death slot and the game-over slot in turn.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    calls.clear();
    teleport(100, 300);
    engine.advanceFrames(2);
    EXPECT_EQ(calls, (Calls{"death+"}));
    engine.advanceMs(200);
    EXPECT_EQ(calls, (Calls{"death+", "gameOver+"}));
    // Unlike at the gate, leave waits for the end of the sequence and runs together with the
    // teardown.
    engine.advanceMs(4000);
    EXPECT_EQ(calls, (Calls{"death+", "gameOver+", "leave+", "teardown+"}));
}

TEST_F(Slots, QuitRunsLeaveThenTeardown) {
    calls.clear();
    // No frame is advanced after the tap: both slots have run by the time it returns.
    tap(300, -20);
    EXPECT_EQ(calls, (Calls{"leave+", "teardown+"}));
}

}  // namespace
