/*
 * Walks from the menu into a floor, leaves through menuLoad and checks what is gone, what covers
 * the screen and what the next menu starts with. The fixture supplies the walk, a faked game over
 * and a list of the loaded scenes that are not front-end ones. Run values go through the JSON
 * documents: the tests lay them before a scene reads them and read them back once the menu is
 * current. Times are checked from both sides, just short of two seconds and a few frames on.
 */
#include "game/frontend/menuLoad.h"

#include "game/floors/level_names.h"
#include "game/runtime/insertInto.h"
#include "tests/game/frontend/menu_fixture.h"

namespace {

class MenuLoad : public gametest::MenuTest {
protected:
    // From the menu's Climb gate into "Floor 1", the way a player gets there.
    void playFloorOne() {
        // The key goes down while the square is rising, since negative vertical speed is upward
        // here.
        showMenu();
        advanceUntil([&] { return squareVy() < 0; });
        pressKey("right");
        // advanceUntil gives -1 when its 600 frames run out, so above 0 means the floor was
        // reached. ASSERT_GT leaves by a plain return, which is why this helper must be void.
        ASSERT_GT(advanceUntil([&] { return engine.scenes.current() == "ClimbStart"; }), 0);
        releaseKey("right");
        engine.advanceMs(1500);
    }
    // What a floor's game-over sequence leaves: the text on screen and an emptied run marker.
    void loseTheRun() {
        // Built by hand instead of by losing lives; the id goes into the shared state, where the
        // test looks for it again after the return.
        state().looseText = engine.display.newText(content(), "Game over", 160, 160, "vornelfont.ttf", 35);
        object(state().looseText).name = "looseText";
        writeFile("firstPlay.json", "[]");
    }
    // Works by exclusion, so the two dispatchers count as level scenes and a newly added scene
    // shows up here unless it is named below.
    std::vector<std::string> levelScenesLoaded() {
        std::vector<std::string> loaded;
        for (const std::string& name : engine.scenes.loaded())
            if (name != "menu" && name != "menuLoad" && name != "info" && name != "splashScreen")
                loaded.push_back(name);
        return loaded;
    }
};

TEST_F(MenuLoad, QuitCoversTheScreenForTwoSecondsAndReturnsToTheMenu) {
    playFloorOne();
    ASSERT_TRUE(exists("lifeCounter"));
    ASSERT_FALSE(levelScenesLoaded().empty());
    // Counted before the quit tap, so the later check needs exactly one more press.
    int presses = static_cast<int>(plays("ButtonPress.wav").size());
    tap(160, 240);  // away with the tap-to-play card
    tap(300, -20);  // the floor's quit button
    ASSERT_EQ(engine.scenes.current(), "menuLoad");

    EXPECT_EQ(levelScenesLoaded(), std::vector<std::string>{}) << "every level scene and both dispatchers";
    EXPECT_FALSE(exists("lifeCounter"));
    // The name lookup covers the content group and the stage; asking by id also finds an object
    // that was moved or renamed.
    EXPECT_FALSE(engine.display.exists(state().lifeCounter));
    const vx::DisplayObject& cover = named("whiteCover");
    EXPECT_EQ(cover.width, 1000);
    EXPECT_EQ(cover.height, 1000);
    EXPECT_EQ(cover.x, 160);
    EXPECT_EQ(cover.y, 160);
    // Children are drawn in order, so the last index means nothing in the group is above the
    // cover.
    EXPECT_EQ(drawIndex("whiteCover"), static_cast<int>(engine.display.children(content()).size()) - 1);
    EXPECT_EQ(engine.audio.state(5), vx::ChannelState::FadingOut) << "the world's track fades out";
    engine.advanceFrames(1);
    EXPECT_EQ(static_cast<int>(plays("ButtonPress.wav").size()), presses + 1);

    // With the frame above this is still short of 2000 ms; the five frames allowed below carry it
    // past.
    engine.advanceMs(1950);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    tap(160, 240);  // no controls under the cover
    tap(295, 12);
    ASSERT_GT(advanceUntil([&] { return engine.scenes.current() == "menu"; }, 5), 0);
    EXPECT_FALSE(exists("whiteCover"));
    EXPECT_FALSE(engine.scenes.isLoaded("menuLoad")) << "the menu unloads it";
    EXPECT_EQ(allNamed("player").size(), 1u);
    EXPECT_EQ(engine.audio.state(5), vx::ChannelState::Free);
    engine.advanceFrames(1);
    EXPECT_EQ(engine.audio.file(1), "MenuSong.mp3");
}

TEST_F(MenuLoad, AfterAGameOverTheTextGoesAndTheMenuStartsANewRun) {
    writeFile("firstPlay.json", "22");
    writeFile("numberOfLifes.json", "2");
    writeFile("UnlockedLevels.json", "0");
    writeFile("Climbdone.json", "1");
    playFloorOne();
    loseTheRun();
    // Progress is raised after the walk, because the gate leads to "Floor 1" only from the 0 laid
    // before it. The 7 makes the reset to 0 visible.
    writeFile("UnlockedLevels.json", "7");
    writeFile("numberOfLifes.json", "0");
    engine.scenes.gotoScene("menuLoad");
    EXPECT_FALSE(exists("looseText"));
    EXPECT_FALSE(engine.display.exists(state().looseText));
    engine.advanceMs(2000);
    ASSERT_EQ(engine.scenes.current(), "menu");
    EXPECT_EQ(readFile("firstPlay.json"), "22");
    EXPECT_EQ(readFile("UnlockedLevels.json"), "0");
    EXPECT_EQ(readFile("numberOfLifes.json"), "5");
    EXPECT_EQ(readFile("numberOfCoins.json"), "0");
    EXPECT_EQ(named("gate4").y, 470) << "a completed climb stays completed";
}

TEST_F(MenuLoad, UnloadsBothDispatchersAndEveryLevelAndASecondReturnBehavesTheSame) {
    // Two floors stood in for by empty scenes, which leave the dispatcher that
    // opened them loaded, so that menuLoad finds all of these at once; the list
    // holds every floor's name.
    for (const char* name : {"Levels.Level49", "LevelDec.Level1Dec"}) standIn(name);
    writeFile("UnlockedLevelsDec.json", "0");
    showMenu();
    // The second round would expose a scene or object that the first return left behind.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        engine.scenes.gotoScene("levelChanger2");
        engine.advanceMs(400);
        ASSERT_EQ(engine.scenes.current(), "LevelDec.Level1Dec");
        engine.scenes.gotoScene("Levels.Level49");
        EXPECT_EQ(levelScenesLoaded(),
                  (std::vector<std::string>{"LevelDec.Level1Dec", "Levels.Level49", "levelChanger2"}));
        engine.scenes.gotoScene("menuLoad");
        EXPECT_EQ(levelScenesLoaded(), std::vector<std::string>{});
        engine.advanceMs(2000);
        EXPECT_EQ(engine.scenes.current(), "menu");
        EXPECT_EQ(allNamed("BackGround").size(), 1u);
    }
    std::vector<std::string> names = game::reachableLevelSceneNames();
    // 73 names; checking both ends as well catches a list of the right length that starts or stops
    // at the wrong floor.
    EXPECT_EQ(names.size(), 50u + 23u);
    EXPECT_EQ(names.front(), "ClimbStart");
    EXPECT_EQ(names.back(), "LevelDec.Level23Dec");
}

}  // namespace
