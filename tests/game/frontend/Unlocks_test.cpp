/*
 * Plays the Unlocks room, a reduced menu whose right gate leads to the climb's dispatcher and
 * whose left gate opens the same room again. Each test starts a second after the room is entered,
 * walks the square into a gate with a held key and then follows the scene changes.
 */
#include "game/frontend/Unlocks.h"

#include "tests/game/frontend/menu_fixture.h"

namespace {

class Unlocks : public gametest::MenuTest {
protected:
    Unlocks() {
        engine.scenes.gotoScene("Unlocks");
        engine.advanceMs(1000);
    }
    // As in the menu, letting go once through.
    int walkIntoGate(const std::string& key) {
        // The frame count is handed on so that a test can assert it is above 0, which fails if the
        // gate was never reached.
        const int frames = MenuTest::walkIntoGate(key);
        releaseKey(key);
        return frames;
    }
};

TEST_F(Unlocks, IsTheMenusRoomWithATitleASignAndTwoGatesOnly) {
    EXPECT_EQ(named("titel").text, "  Unlocks");
    EXPECT_EQ(named("climbText").text, "The Climb");
    EXPECT_EQ(named("gate").x, 270);
    EXPECT_EQ(named("gate6").y, 460);
    EXPECT_EQ(named("BackGround").fill, kOrangeBackground);
    for (const char* control : {"soundSwitch", "clapperTouch", "infoTexten", "circleShow", "descendText"})
        EXPECT_FALSE(exists(control)) << control;
}

TEST_F(Unlocks, ClimbGateLeadsToTheClimbDispatcher) {
    writeFile("UnlockedLevels.json", "0");
    ASSERT_GT(walkIntoGate("right"), 0);
    ASSERT_GT(advanceUntil([&] { return engine.scenes.current() == "levelChanger"; }, 61), 0);
    for (const char* name : {"climbText", "titel", "BackGround", "gate", "gate4", "exitWipe"})
        EXPECT_FALSE(exists(name)) << name;
    EXPECT_EQ(engine.audio.state(1), vx::ChannelState::Free) << "no menu track here; the fade found nothing";
    ASSERT_GT(advanceUntil([&] { return engine.scenes.current() == "ClimbStart"; }, 30), 0);
}

TEST_F(Unlocks, SecondGateOpensTheRoomAfresh) {
    ASSERT_GT(walkIntoGate("left"), 0);
    engine.advanceMs(1000);
    EXPECT_EQ(engine.scenes.current(), "Unlocks");
    // Exactly one of each: a room that was not cleared before reopening would leave two.
    EXPECT_EQ(allNamed("BackGround").size(), 1u);
    EXPECT_EQ(allNamed("gate").size(), 1u);
    EXPECT_EQ(allNamed("player").size(), 1u);
    EXPECT_FALSE(exists("exitWipe"));
}

}  // namespace
