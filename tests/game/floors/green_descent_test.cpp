// "Floor 0" to "Floor -10" as they are built, played and left: drawing order,
// label, reveal toward the top and the first world's palette; a death and the
// respawn, which comes out on top of the slab even where the respawn point
// lies inside it; the exit gate with its delay and the dispatcher's next
// floor; the game over that sends the descent back to "Floor 0"; the quit.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/floors/LevelCatalog.h"
#include "tests/game/floors/floorFixture.h"
#include "tests/game/floors/floorNames.h"

namespace {

using floortest::concat;
using floortest::FloorTest;
using floortest::Names;

// Plays the first eleven descent floors in a test engine whose clock moves only when a test
// advances it. GreenDescent takes one floor per case: its constructor saves the progress of a run
// that has just reached the floor, and the test then enters the scene, steps time and looks at the
// display, the state in memory and the saved files. EndOfTheGreenDescent goes through the
// dispatcher instead, because it follows the music across two floors. Progress and lives have to
// be set before the event that reads them.
struct FloorCase {
    std::string scene;
    // Has to name one of the floor's spikes. The palette test also expects this object to keep its
    // grey fill, so a tinted object would fail there.
    std::string deadly;  // something to die on
    // The slab's centre minus half its height: 250 - 350 / 2 = 75 on "Floor 0" and 80 - 50 / 2 =
    // 55 on "Floor -4".
    float slabTop;       // the top face the square stands on at its start and respawn
};
void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.scene; }

// Literal values, so a change to the record's palette does not carry over to them.
const vx::Color kGreenBackground{0.63f, 0.84f, 0.06f, 1};
const vx::Color kGreenStructure{0.54f, 0.71f, 0.058f, 1};

// Allows 0.01 per channel, so 0.63 accepts 0.62 to 0.64. Alpha is not compared.
void expectColour(const vx::Color& shown, const vx::Color& expected, const std::string& what) {
    EXPECT_NEAR(shown.r, expected.r, 0.01) << what;
    EXPECT_NEAR(shown.g, expected.g, 0.01) << what;
    EXPECT_NEAR(shown.b, expected.b, 0.01) << what;
}

// FloorTest already brings gtest's Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class GreenDescent : public FloorTest, public ::testing::WithParamInterface<FloorCase> {
protected:
    // Copies the record out of the catalogue, so the scene must be listed there. FloorTest is
    // constructed first, which is why the body can already save values.
    GreenDescent() : record_(*game::levelRecord(GetParam().scene)) {
        setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, record_.levelNumber - 1);
        setSaved(game::savedFiles::Climbdone, state().Climbdone, 1);
        setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    }
    const game::LevelRecord& record() { return record_; }
    // Lands the square on the object and runs until it is gone.
    bool dies(const std::string& name) {
        teleportOnto(name);
        // Contact and removal need not fall in the same frame, so up to three are allowed. It
        // stops at the first frame without a square, before a respawn can put a new one there.
        for (int frame = 0; frame < 3; ++frame) {
            engine.advanceFrames(1);
            if (!square()) return true;
        }
        return false;
    }
    // Negative while the square rises, since y grows downward.
    float vy() { return engine.physics.linearVelocity(state().player).y; }

private:
    game::LevelRecord record_;
};

TEST_P(GreenDescent, BuildsInDrawingOrderWithTheSquareFirstAndItsLabelAbove) {
    enter(record().sceneName);
    Names objects;
    for (const game::LevelObject& o : record().objects) objects.push_back(o.name);
    // The middle part comes from the record itself, whose order is pinned row by row in the
    // records test. Together the two tie the drawn order to the written tables.
    EXPECT_EQ(drawingOrder(), concat({{"BackGround", "wallLeft", "roof", "wallRight", "ground", "player", "box"},
                                      objects, {"coin1", "FloorText", "lifeCounter", "whiteBox", "quit"}}));
    EXPECT_EQ(named("FloorText")->text, record().label.text);
    EXPECT_EQ(named("FloorText")->y, -25);
    EXPECT_EQ(square()->x, record().start.x);
    EXPECT_EQ(square()->y, record().start.y);
}

TEST_P(GreenDescent, WithTheDiamondTakenBuildsNoDiamond) {
    // Must be saved before entering, because the diamond is left out while the floor is being
    // built.
    setSaved(game::savedFiles::coinCheck, state().coinCheck, 1);
    enter(record().sceneName);
    EXPECT_EQ(named("coin1"), nullptr);
}

TEST_P(GreenDescent, UncoversTowardTheTopWhileTheFirstWorldsPaletteTweensIn) {
    enter(record().sceneName);
    engine.advanceMs(500);
    EXPECT_NEAR(named("whiteBox")->y, 125, 3) << "halfway to y 0";
    engine.advanceMs(1500);
    expectColour(named("BackGround")->fill, kGreenBackground, "background");
    expectColour(named("box")->fill, kGreenBackground, "box");
    for (const char* tinted : {"ground", "wallLeft", "platform1", "platform1U"})
        expectColour(named(tinted)->fill, kGreenStructure, tinted);
    // Compared exactly, so even a slight tint would show. The extra parentheses keep the macro
    // from splitting the braces at their commas.
    EXPECT_EQ(named(GetParam().deadly)->fill, (vx::Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(named("gate")->fill, (vx::Color{0.3f, 0.3f, 0.3f, 1}));
}

// Some respawn points lie inside the slab they are over ("Floor -4" and
// "Floor -5" wholly, "Floor -2" by half a unit): wherever it is made, the
// square must come out on top and bounce on as after the start.
TEST_P(GreenDescent, AfterADeathTheSquareComesBackOnTopOfItsSlabAndBouncesOn) {
    enter(record().sceneName);
    engine.advanceMs(300);
    ASSERT_TRUE(dies(GetParam().deadly)) << GetParam().deadly << " kills";
    EXPECT_EQ(state().numberOfLifes, 4);
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, record().respawn->x);
    // Starts at 0, so a square that never rises fails the bounce check below.
    float lowestSpeed = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        engine.advanceFrames(1);
        ASSERT_NE(square(), nullptr) << "frame " << frame;
        // The first two frames are left for the square to come out of the slab. After that its
        // lower edge, 3.5 below its centre, may sink at most 0.5 into the top face: with a top of
        // 55 the centre must be at 52 or higher, so a square stuck at the respawn height of 60
        // fails.
        if (frame >= 3) {
            EXPECT_LE(square()->y + 3.5f, GetParam().slabTop + 0.5f) << "frame " << frame;
        }
        lowestSpeed = std::min(lowestSpeed, vy());
    }
    EXPECT_LT(lowestSpeed, -200) << "bouncing";
    EXPECT_EQ(square()->x, record().respawn->x) << "nothing pushed it aside";
    EXPECT_EQ(state().numberOfLifes, 4);
}

TEST_P(GreenDescent, TheGateStoresItsNumberAndAfterItsDelayTheDispatcherOpensTheNextFloor) {
    enter(record().sceneName);
    engine.advanceMs(300);
    // Calls the gate's handler directly instead of steering the square there. Memory changes at
    // once, but the file follows only when the delay ends: on level 5 memory holds 5 while the
    // file still says 4.
    visit().CollisionGate2();
    EXPECT_EQ(state().UnlockedLevelsDec, record().levelNumber);
    engine.advanceMs(1000 - 20);
    EXPECT_EQ(engine.scenes.current(), record().sceneName);
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), std::to_string(record().levelNumber - 1));
    engine.advanceMs(40);
    EXPECT_EQ(engine.scenes.current(), "levelChanger2");
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), std::to_string(record().levelNumber));
    engine.advanceMs(300);
    EXPECT_EQ(engine.scenes.current(), "LevelDec.Level" + std::to_string(record().levelNumber + 1) + "Dec");
}

TEST_P(GreenDescent, AGameOverSendsTheDescentBackToFloorZeroAndLeavesNoTimer) {
    // With one life left, the next death ends the run instead of leading to a respawn.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter(record().sceneName);
    engine.advanceMs(300);
    ASSERT_TRUE(dies(GetParam().deadly));
    engine.advanceMs(200);
    EXPECT_EQ(state().UnlockedLevelsDec, 0);
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "0");
    EXPECT_EQ(square(), nullptr);
    engine.advanceMs(4000);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_P(GreenDescent, QuittingSavesNothingAndLeavesNoTimer) {
    enter(record().sceneName);
    engine.advanceMs(2500);
    // Hits the quit button, which lies above the playfield at a negative y.
    tap(300, -20);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), std::to_string(record().levelNumber - 1));
    EXPECT_EQ(state().numberOfLifes, 5);
}

INSTANTIATE_TEST_SUITE_P(Records, GreenDescent,
                         ::testing::Values(FloorCase{"LevelDec.Level1Dec", "spike2", 75},
                                           FloorCase{"LevelDec.Level2Dec", "spike6", 75},
                                           FloorCase{"LevelDec.Level3Dec", "spike3", 75},
                                           FloorCase{"LevelDec.Level4Dec", "spike6", 75},
                                           FloorCase{"LevelDec.Level5Dec", "spike8", 55},
                                           FloorCase{"LevelDec.Level6Dec", "spike10", 55},
                                           FloorCase{"LevelDec.Level7Dec", "spike12", 55},
                                           FloorCase{"LevelDec.Level8Dec", "spike8", 55},
                                           FloorCase{"LevelDec.Level9Dec", "spike14", 55},
                                           FloorCase{"LevelDec.Level10Dec", "spike16", 55},
                                           FloorCase{"LevelDec.Level11Dec", "spike6", 75}),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores here, so the dot
                             // goes: LevelDec.Level1Dec becomes LevelDecLevel1Dec.
                             std::string name = info.param.scene;
                             std::erase(name, '.');
                             return name;
                         });

// The first world's last exit: "Floor -10"'s gate fades all music at its
// touch, and the dispatcher opens "Floor -11" with the red world's track.
class EndOfTheGreenDescent : public FloorTest {
protected:
    EndOfTheGreenDescent() {
        setSaved(game::savedFiles::Climbdone, state().Climbdone, 1);
        setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    }
    // Through the dispatcher, as a run does, with the floor shown a while.
    void enterByDescendProgress(int progress) {
        setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, progress);
        engine.scenes.gotoScene("levelChanger2");
        // 300 ms for the dispatcher to open the floor, then 500 ms on it.
        engine.advanceMs(300 + 500);
    }
};

TEST_F(EndOfTheGreenDescent, FloorMinus10sGateFadesTheMusicAndFloorMinus11OpensWithTheRedTrack) {
    enterByDescendProgress(10);
    ASSERT_EQ(engine.scenes.current(), "LevelDec.Level11Dec");
    ASSERT_EQ(engine.audio.file(5), "stage3.mp3");
    // Marks the end of the log, so that a fade from before the gate is not counted.
    const std::size_t before = engine.audio.log().size();
    visit().CollisionGate2();
    engine.advanceFrames(2);
    EXPECT_TRUE(fadedOut(before, 5));
    EXPECT_FALSE(fadedOut(before, 20)) << "the gate sound is an effect";
    EXPECT_EQ(engine.audio.file(20), "gateSound.wav");
    EXPECT_EQ(state().UnlockedLevelsDec, 11);
    engine.advanceMs(1000);
    EXPECT_EQ(engine.scenes.current(), "levelChanger2");
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "11");
    EXPECT_NE(engine.audio.state(5), vx::ChannelState::Playing) << "silent as the gate delay ends";
    engine.advanceMs(300 + 20);
    EXPECT_EQ(engine.scenes.current(), "LevelDec.Level12Dec");
    EXPECT_EQ(engine.audio.file(10), "redLevel.mp3");
    EXPECT_NE(engine.audio.file(5), "stage3.mp3") << "the first world's track is not asked for again";
}

TEST_F(EndOfTheGreenDescent, TheOtherGatesAndEveryDeathLeaveTheTrackPlaying) {
    enterByDescendProgress(9);
    ASSERT_EQ(engine.scenes.current(), "LevelDec.Level10Dec");
    // Taken before the gate is touched, so the check at the end covers both this exit and the
    // death on the next floor.
    const std::size_t before = engine.audio.log().size();
    visit().CollisionGate2();
    engine.advanceMs(1000 + 300 + 20);
    ASSERT_EQ(engine.scenes.current(), "LevelDec.Level11Dec");
    EXPECT_EQ(engine.audio.state(5), vx::ChannelState::Playing);
    EXPECT_EQ(engine.audio.file(5), "stage3.mp3");
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    engine.advanceMs(300);
    teleportOnto("spike6");
    // Goes past the 200 ms after which a respawn would come and 2 seconds into the game over,
    // where the track must still be playing.
    engine.advanceMs(200 + 2000);
    ASSERT_EQ(state().numberOfLifes, 0) << "into the game over";
    EXPECT_FALSE(fadedOut(before, 5));
    EXPECT_EQ(engine.audio.state(5), vx::ChannelState::Playing);
}

}  // namespace
