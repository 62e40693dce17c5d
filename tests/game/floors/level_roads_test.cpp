// The four roads out of a floor, each with its timeline: the exit gate, death
// and respawn, the game-over sequence and the quit button; and the diamond.
#include <gtest/gtest.h>

#include "game/floors/Levels/floor_parts.h"
#include "game/floors/level_record.h"
#include "game/runtime/soundHandler.h"
#include "tests/game/floors/floor_fixture.h"

namespace {

using floortest::FloorTest;

// Drives whole floors through the engine and reads the result from three places: the state in
// memory, the saved files and the display. Tests compare state and file separately because several
// roads change one before the other.
class Roads : public FloorTest {
protected:
    // Known starting values let the tests tell outcomes apart: "1" still in the unlock file means
    // nothing was saved, and "22" in firstPlay.json means the run marker was left alone, while a
    // game over turns it into "[]".
    Roads() {
        setSaved(game::savedFiles::UnlockedLevels, state().UnlockedLevels, 1);
        setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    }

    // Puts the square on an object and runs frames until it is gone (a death
    // or the exit); returns the frames that took.
    int touch(const std::string& name) {
        // The collision is handled by the engine's own frames, so the square may need a moment to
        // go; three frames are the limit. The failure below is not fatal, so the calling test runs
        // on after it.
        teleportOnto(name);
        for (int frame = 1; frame <= 3; ++frame) {
            engine.advanceFrames(1);
            if (!square()) return frame;
        }
        ADD_FAILURE() << "touching " << name << " did not remove the square";
        return 0;
    }
    void tapQuit() { tap(300, -20); }
    // Counts every drawn object with the name, which named() cannot show; debris, for one, comes
    // as three objects sharing a name.
    int count(const std::string& name) {
        int n = 0;
        for (const std::string& each : drawingOrder()) n += each == name;
        return n;
    }
    // A play request that did not start does not count. The log is searched from its beginning, so
    // a sound from earlier in the same test is found too.
    bool audioPlayed(const std::string& file) {
        for (const vx::AudioRequest& r : engine.audio.log())
            if (r.op == "play" && r.file == file && r.started) return true;
        return false;
    }
};

// ---- the exit gate -------------------------------------------------------------------

TEST_F(Roads, WinThroughTheGateSavesAfterTheDelayAndOpensTheNextFloor) {
    enter("Levels.Level1");
    touch("gate3");
    EXPECT_EQ(state().UnlockedLevels, 2) << "stored at the touch";
    EXPECT_EQ(readFile("UnlockedLevels.json"), "1") << "saved only after the delay";
    EXPECT_EQ(count("exitWipe"), 1);
    EXPECT_FALSE(state().buttonRights) << "the touch zones went with the square";

    engine.advanceFrames(59);  // 1000 ms after the touch is frame 60
    EXPECT_TRUE(audioPlayed("gateSound.wav"));
    EXPECT_EQ(readFile("UnlockedLevels.json"), "1");
    EXPECT_EQ(engine.scenes.current(), "Levels.Level1");
    // The 60th frame completes the 1000 ms, and the save, the scene change and the teardown are
    // all expected within it.
    engine.advanceFrames(1);
    EXPECT_EQ(readFile("UnlockedLevels.json"), "2");
    EXPECT_EQ(engine.scenes.current(), "levelChanger");
    EXPECT_EQ(count("exitWipe"), 0) << "removed right after the scene change";
    EXPECT_EQ(count("platform1"), 0) << "the floor was torn down";
    EXPECT_EQ(count("whiteCover"), 1);

    // Time for levelChanger to hand over to the next floor. Level2 carries the label "Floor 3", as
    // climb labels run one ahead of level numbers.
    engine.advanceMs(300);
    EXPECT_EQ(engine.scenes.current(), "Levels.Level2");
    EXPECT_EQ(named("FloorText")->text, "Floor 3");
    EXPECT_FALSE(engine.scenes.isLoaded("levelChanger")) << "the floor unloaded its dispatcher";
}

TEST_F(Roads, AnyGatePartWins) {
    for (const char* part : {"gate", "gate2", "gate3"}) {
        SCOPED_TRACE(part);
        // Drops the floor left loaded by the previous round, so that enter builds it anew with its
        // gate and square.
        engine.scenes.removeScene("Levels.Level1");
        enter("Levels.Level1");
        touch(part);
        EXPECT_EQ(state().UnlockedLevels, 2);
        // Put back so that the next part has to raise it to 2 itself; otherwise the value from
        // this round would satisfy the check.
        state().UnlockedLevels = 1;
        // Cancels the gate delay still running, which would otherwise save and change scene during
        // the next round.
        tapQuit();
    }
}

TEST_F(Roads, TheDiamondFlagClearsWithTheSaveNotAtTheTouch) {
    enter("Levels.Level1");
    teleportOnto("coin1");
    engine.advanceFrames(2);
    ASSERT_EQ(state().coinCheck, 1);
    touch("gate3");
    EXPECT_EQ(state().coinCheck, 1) << "still set during the gate delay";
    EXPECT_EQ(readFile("coinCheck.json"), "1");
    // Lets the whole gate delay pass. A cleared flag is nullopt in memory and "[]" in the file.
    engine.advanceMs(1000);
    EXPECT_EQ(state().coinCheck, std::nullopt);
    EXPECT_EQ(readFile("coinCheck.json"), "[]");
}

TEST_F(Roads, QuitDuringTheGateDelaySavesNothingAndKeepsTheDiamondTaken) {
    enter("Levels.Level1");
    teleportOnto("coin1");
    engine.advanceFrames(2);
    touch("gate3");
    // Halfway through the 1000 ms delay, so the timer is still pending when quit is tapped.
    engine.advanceMs(500);
    tapQuit();
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(count("exitWipe"), 0);
    EXPECT_EQ(readFile("UnlockedLevels.json"), "1");
    EXPECT_EQ(readFile("coinCheck.json"), "1") << "the same diamond is not offered again";
    // Brings the total to 1500 ms after the touch, well past the moment the delay would have
    // ended.
    engine.advanceMs(1000);
    EXPECT_EQ(engine.scenes.current(), "menuLoad") << "the cancelled delay never fires";
    EXPECT_EQ(readFile("UnlockedLevels.json"), "1");

    // Only a rebuilt floor shows the effect of the flag: with coinCheck still 1 the diamond is
    // left out.
    engine.scenes.removeScene("Levels.Level1");
    enter("Levels.Level1");
    EXPECT_EQ(named("coin1"), nullptr);
}

TEST_F(Roads, TheLastFloorOfAWorldFadesTheMusicAtItsGate) {
    struct Case {
        int level;
        bool fades;
    };
    // Level 9 closes its world and must fade the music; level 8, one short of it, is the
    // counter-check.
    for (Case c : {Case{9, true}, Case{8, false}}) {
        SCOPED_TRACE(c.level);
        game::LevelRecord r = game::climbLevel(c.level);
        // The real layout is replaced by a gate and a start point 100 below it, so nothing else on
        // the floor can affect the outcome.
        r.start = {160, 500};
        r.gateCentre = {160, 400};
        r.objects = game::gate(*r.gateCentre, game::FirstPost::Left);
        game::defineLevelScene(*game, r);
        // Music has to be playing before the gate is touched, or channel 5 would have nothing to
        // fade.
        game->soundHandler().playThirdMusic();
        engine.advanceMs(20);
        enter(r.sceneName);
        touch("gate3");
        engine.advanceMs(20);
        EXPECT_EQ(engine.audio.state(5) == vx::ChannelState::FadingOut, c.fades);
        tapQuit();
        // Silences the fading channel, so the second case does not inherit the first one's state.
        engine.audio.stopAll();
    }
}

// ---- death and respawn -----------------------------------------------------------------

TEST_F(Roads, DeathScattersDebrisTakesALifeAndRespawnsAtTheRespawnPoint) {
    // With two lives the death leaves one, which leads to a respawn and not to the game-over
    // sequence.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 2);
    enter("Levels.Level1");
    touch("spike");
    EXPECT_EQ(count("debris"), 3);
    EXPECT_EQ(state().numberOfLifes, 1);
    EXPECT_EQ(readFile("numberOfLifes.json"), "1");
    EXPECT_EQ(named("lifeCounter")->text, "🖤 :1");
    EXPECT_FALSE(state().buttonRights);

    engine.advanceFrames(2);
    EXPECT_GT(engine.display.get(content())->y, 0) << "the picture shakes";
    // Two frames and nine make eleven, about 183 ms; the next frame reaches 200 ms and brings the
    // square back.
    engine.advanceFrames(9);  // 200 ms after the death is frame 12
    EXPECT_TRUE(audioPlayed("dedSounds.wav"));
    EXPECT_EQ(square(), nullptr);
    engine.advanceFrames(1);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, visit().record().respawn->x);
    EXPECT_NEAR(square()->y, visit().record().respawn->y, 10)
        << "made at the respawn point, pushed out of the ground in the same frame";
    EXPECT_EQ(count("debris"), 0);
    EXPECT_TRUE(state().buttonRights) << "controls are back";
    EXPECT_EQ(drawingOrder().back(), "player") << "the respawned square is drawn above everything";
    EXPECT_EQ(engine.scenes.current(), "Levels.Level1");
}

TEST_F(Roads, TwoSpikesInOneStepTakeOneLife) {
    game::LevelRecord r = game::climbLevel(5);
    r.start = {160, 500};
    r.respawn = {160, 490};
    // The spikes cover x 95 to 105 and 103 to 113. A square centred on 104 covers 100.5 to 107.5
    // and so meets both in the same step.
    r.objects = {game::spike("spike", {10, 3}, {100, 300}), game::spike("spike2", {10, 3}, {108, 300})};
    game::defineLevelScene(*game, r);
    enter("Levels.Level5");
    teleport(104, 300);
    engine.advanceFrames(3);
    // Down from the five lives a floor test starts with; a second death would show as 3, and as
    // six pieces of debris.
    EXPECT_EQ(state().numberOfLifes, 4);
    EXPECT_EQ(count("debris"), 3);
}

TEST_F(Roads, DiamondAndGateEventsWithoutTheSquareDoNothing) {
    enter("Levels.Level1");
    touch("spike");
    // Read after the death, so the comparison covers just the three direct calls below. They go
    // straight to the handlers, with no collision needed.
    const int lives = *state().numberOfLifes;
    visit().spikeHit();
    visit().CollisionCoin();
    visit().CollisionGate2();
    EXPECT_EQ(state().numberOfLifes, lives);
    EXPECT_NE(named("coin1"), nullptr);
    EXPECT_EQ(state().numberOfCoins, 0);
    EXPECT_EQ(state().UnlockedLevels, 1);
    EXPECT_EQ(count("exitWipe"), 0);
}

// ---- the game-over sequence -------------------------------------------------------------

TEST_F(Roads, GameOverAtTheLastLifeFadesShowsGameOverAndEmptiesTheRunMarker) {
    // The last life: the death takes it to 0, yet the sequence waits for the respawn step.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter("Levels.Level1");
    touch("spike");
    engine.advanceMs(200);  // the respawn step: the game-over sequence starts
    EXPECT_EQ(square(), nullptr) << "the respawned square goes again at once";
    EXPECT_FALSE(state().buttonRights);
    EXPECT_EQ(named("quit"), nullptr);
    EXPECT_EQ(named("quit2"), nullptr);
    EXPECT_EQ(named("coin1"), nullptr);
    // Found through the id kept in the state, since the text is not looked up by name like the
    // floor's objects.
    vx::DisplayObject* looseText = engine.display.get(state().looseText);
    ASSERT_NE(looseText, nullptr);
    EXPECT_EQ(looseText->text, "Game over");
    EXPECT_EQ(looseText->alpha, 0);

    // The steps are timed from the start of the sequence: text fully visible at 500 ms, floor
    // label at y 100 by 1000 ms, everything white by 2000 ms.
    engine.advanceMs(500);
    EXPECT_EQ(looseText->alpha, 1);
    engine.advanceMs(500);
    EXPECT_EQ(named("FloorText")->y, 100);
    engine.advanceMs(1000);
    for (const char* name : {"BackGround", "wallLeft", "roof", "ground", "platform1", "spike", "gate3", "box"})
        EXPECT_EQ(named(name)->fill, (vx::Color{1, 1, 1, 1})) << name;
    EXPECT_EQ(named("lifeCounter")->text, "🖤 :0");
    EXPECT_EQ(named("lifeCounter")->fill, vx::grey(0.3f));
    EXPECT_EQ(readFile("firstPlay.json"), "[]") << "the game over counts from its first step";

    // 500 + 500 + 1000 + 1983 gives 3983 ms, so the scene must still be the floor; one more frame
    // of about 16.7 ms reaches 4000.
    engine.advanceMs(1983);  // 4000 ms after the sequence began, minus one frame
    EXPECT_EQ(engine.scenes.current(), "Levels.Level1");
    engine.advanceFrames(1);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(readFile("firstPlay.json"), "[]");
    EXPECT_EQ(state().firstPlay, std::nullopt);
    EXPECT_EQ(readFile("coinCheck.json"), "[]");
    EXPECT_EQ(count("platform1"), 0);
}

TEST_F(Roads, GameOverAlsoStartsBelowZeroLives) {
    // Entering with 0 lives makes the death count to -1, which a test for exactly zero would miss.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 0);
    enter("Levels.Level1");
    touch("spike");
    EXPECT_EQ(state().numberOfLifes, -1);
    engine.advanceMs(200);
    EXPECT_NE(engine.display.get(state().looseText), nullptr);
    engine.advanceMs(4000);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
}

// ---- quit ----------------------------------------------------------------------------------

TEST_F(Roads, QuitTearsTheFloorDownAndGoesToMenuLoadWithoutCost) {
    enter("Levels.Level1");
    engine.advanceMs(1000);  // the white reveal has gone by itself
    tapQuit();
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(state().numberOfLifes, 5);
    EXPECT_EQ(square(), nullptr);
    EXPECT_FALSE(state().buttonRights);
    for (const char* name :
         {"BackGround", "wallLeft", "roof", "wallRight", "ground", "box", "platform1", "gate", "gate2", "gate3",
          "spike", "spike2", "spike3", "spike4", "coin1", "FloorText", "quit", "quit2"})
        EXPECT_EQ(named(name), nullptr) << name;
}

TEST_F(Roads, QuitWithinTheRespawnDelayRemovesTheDebrisAndForestallsTheGameOver) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter("Levels.Level1");
    touch("spike");
    // Inside the 200 ms between death and respawn, the step in which the game over would begin.
    engine.advanceMs(100);
    tapQuit();
    EXPECT_EQ(count("debris"), 0);
    // Now 250 ms after the death, past the point where the respawn was due.
    engine.advanceMs(150);
    EXPECT_EQ(square(), nullptr) << "no respawn";
    EXPECT_EQ(engine.display.get(state().looseText), nullptr);
    EXPECT_EQ(state().numberOfLifes, 0) << "menuLoad is reached with 0 lives";
    // Longer than the full 4000 ms sequence, so even one that had started late would have left its
    // mark.
    engine.advanceMs(4500);
    EXPECT_EQ(engine.display.get(state().looseText), nullptr);
    EXPECT_EQ(readFile("firstPlay.json"), "22") << "the run goes on";
}

// ---- diamonds ------------------------------------------------------------------------------

TEST_F(Roads, ADiamondBelowTheTenthSetsTheFlagAndShowsTheCount) {
    setSaved(game::savedFiles::numberOfCoins, state().numberOfCoins, 3);
    enter("Levels.Level1");
    teleportOnto("coin1");
    engine.advanceFrames(2);
    EXPECT_EQ(named("coin1"), nullptr);
    EXPECT_EQ(state().numberOfCoins, 4);
    EXPECT_EQ(readFile("numberOfCoins.json"), "4");
    EXPECT_EQ(readFile("coinCheck.json"), "1");
    ASSERT_NE(engine.display.get(state().coinCounter), nullptr);
    EXPECT_EQ(engine.display.get(state().coinCounter)->text, "Diamonds:4");
    // The counter's box takes the background colour of the first climb world, the one Level1
    // belongs to.
    EXPECT_EQ(engine.display.get(state().box1)->fill, game::climbWorld(0).palette.background);
    engine.advanceMs(20);
    EXPECT_TRUE(audioPlayed("gateSounds.wav"));
}

TEST_F(Roads, TheTenthDiamondGivesFiveLivesAndLeavesTheFlagUnset) {
    // One short of ten: the next diamond resets the count to 0 and adds five lives to the starting
    // five.
    setSaved(game::savedFiles::numberOfCoins, state().numberOfCoins, 9);
    enter("Levels.Level1");
    teleportOnto("coin1");
    engine.advanceFrames(2);
    EXPECT_EQ(state().numberOfCoins, 0);
    EXPECT_EQ(readFile("numberOfCoins.json"), "0");
    EXPECT_EQ(state().numberOfLifes, 10);
    EXPECT_EQ(state().coinCheck, std::nullopt);
    ASSERT_NE(engine.display.get(state().coinCounterLife), nullptr);
    EXPECT_EQ(engine.display.get(state().coinCounterLife)->text, "+5 lifes!");

    tapQuit();
    // The rebuilt floor offers the diamond again because the flag was never set on this path.
    engine.scenes.removeScene("Levels.Level1");
    enter("Levels.Level1");
    EXPECT_NE(named("coin1"), nullptr) << "the tenth diamond is offered again";
}

TEST_F(Roads, TheTenthDiamondAtTheTopOfTheLivesRangeKeepsThemThere) {
    // 999,998 plus 5 would be 1,000,003, so the gift is cut to the limit of 1,000,000 in state,
    // file and counter alike.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 999'998);
    setSaved(game::savedFiles::numberOfCoins, state().numberOfCoins, 9);
    enter("Levels.Level1");
    teleportOnto("coin1");
    engine.advanceFrames(2);
    EXPECT_EQ(state().numberOfLifes, 1'000'000);
    EXPECT_EQ(readFile("numberOfLifes.json"), "1000000");
    EXPECT_EQ(named("lifeCounter")->text, "🖤 :1000000");
    touch("spike");
    EXPECT_EQ(readFile("numberOfLifes.json"), "999999") << "the game plays on from the top";
}

}  // namespace
