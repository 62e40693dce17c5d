// The road from the climb's finale to the descent, played as a player does:
// the Climb gate leads to the Top Floor, its button completes the climb, the
// quit button leads back to the menu, whose Descend gate now stands open and
// leads through the descend dispatcher to the first descend floor.
#include "tests/game/frontend/menu_fixture.h"

namespace {

class FinaleToDescent : public gametest::MenuTest {
protected:
    FinaleToDescent() {
        if (!engine.scenes.isDefined("LevelDec.Level1Dec")) standIn("LevelDec.Level1Dec");
    }
};

TEST_F(FinaleToDescent, AfterTheFinaleTheMenusDescendGateLeadsToTheFirstDescendFloor) {
    writeFile("firstPlay.json", "22");
    writeFile("UnlockedLevels.json", "49");
    writeFile("numberOfLifes.json", "5");
    showMenu();
    ASSERT_GT(walkIntoGate("right"), 0);
    releaseKey("right");
    ASSERT_GT(advanceUntil([&] { return engine.scenes.current() == "Levels.Level49"; }, 60 * 3), 0);
    engine.advanceMs(500);

    // Onto the finale button in the right shaft.
    vx::DisplayObject& square = named("player");
    square.x = 270;
    square.y = 472;
    engine.physics.setLinearVelocity(state().player, 0, 0);
    ASSERT_GT(advanceUntil([&] { return readFile("Climbdone.json") == "1"; }, 30), 0);
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "0");

    tap(300, -20);
    ASSERT_GT(advanceUntil([&] { return engine.scenes.current() == "menu"; }, 60 * 3), 0);
    EXPECT_FALSE(exists("descendText2")) << "no lock sign";
    ASSERT_GT(walkIntoGate("left"), 0);
    releaseKey("left");
    ASSERT_GT(advanceUntil([&] { return engine.scenes.current() == "levelChanger2"; }, 61), 0);
    ASSERT_GT(advanceUntil([&] { return engine.scenes.current() == "LevelDec.Level1Dec"; }, 30), 0);
    engine.advanceFrames(1);
    EXPECT_FALSE(plays("stage3.mp3").empty()) << "with the first world's track";
}

}  // namespace
