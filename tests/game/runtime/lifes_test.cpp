/*
 * Checks the lives count and the counter drawn for it: loading, losing one, gaining five, and
 * saving. Each change draws a new counter in place of the old one and writes the count to its
 * file, and a blink then runs on the counter as engine time advances. The count starts unset, so
 * tests that set it start the module first.
 */
#include "game/runtime/lifes.h"

#include "game/runtime/insertInto.h"
#include "tests/game/runtime/game_fixture.h"

namespace {

class LifesTest : public gametest::GameTest {
protected:
    game::Lifes& lifes() { return game->startLifes(); }
    const vx::DisplayObject& counter() { return object(state().lifeCounter); }
    // Searches the group by name and not through state, so an old counter left on screen is
    // counted even when state no longer refers to it.
    int countersDrawn() { return static_cast<int>(namedIn(content(), "lifeCounter").size()); }
};

TEST_F(LifesTest, StartsNotSetAndReadsTheDiamondFlag) {
    // The 8 on disk must not be read at start; only the flag is.
    writeFile("numberOfLifes.json", "8");
    writeFile("coinCheck.json", "1");
    lifes();
    EXPECT_EQ(state().numberOfLifes, std::nullopt);
    EXPECT_EQ(state().coinCheck, 1);
}

TEST_F(LifesTest, DisplayLifesDrawsTheSavedCountInTheTopBar) {
    writeFile("numberOfLifes.json", "5");
    lifes().DisplayLifes();
    EXPECT_EQ(state().numberOfLifes, 5);
    const vx::DisplayObject& c = counter();
    EXPECT_EQ(c.kind, vx::Kind::Text);
    EXPECT_EQ(c.text, "🖤 :5");
    EXPECT_EQ(c.font, "vornelfont.ttf");
    EXPECT_EQ(c.fontSize, 13);
    EXPECT_EQ(c.fill, vx::grey(0.3f));
    EXPECT_EQ(c.x, 40);
    EXPECT_EQ(c.y, -20);
    EXPECT_EQ(c.alpha, 1);
    EXPECT_EQ(engine.display.children(content()).back(), state().lifeCounter);
}

TEST_F(LifesTest, DisplayLifesReplacesTheCounterItDrewBefore) {
    lifes();  // its first use resets the lives
    state().numberOfLifes = 3;
    for (int floor = 0; floor < 4; ++floor) {
        // Each new background covers what was drawn before, so the counter must be drawn again on
        // top and the old one removed. Without the removal, four rounds would leave four counters.
        game->groupInserting().Insert(engine.display.newRect({}, 160, 240, 320, 480));  // a floor's background
        lifes().DisplayLifes();
    }
    EXPECT_EQ(countersDrawn(), 1);
    EXPECT_EQ(counter().text, "🖤 :3") << "no file: the lives in memory";
}

TEST_F(LifesTest, LosingALifeReplacesBlinksAndSavesTheCounter) {
    lifes();  // its first use resets the lives
    state().numberOfLifes = 1;
    lifes().DisplayLifes();
    vx::ObjectId old = state().lifeCounter;
    lifes().loadLifes();
    EXPECT_FALSE(engine.display.exists(old));
    EXPECT_EQ(state().numberOfLifes, 0);
    EXPECT_EQ(counter().text, "🖤 :0");
    EXPECT_EQ(readFile("numberOfLifes.json"), "0");
    EXPECT_EQ(countersDrawn(), 1);

    // The blink fades from 1 to 0.2 in 1000 ms and returns in the next 1000 ms, so both halves
    // pass (1 + 0.2) / 2 = 0.6 midway.
    engine.advanceMs(500);
    EXPECT_NEAR(counter().alpha, 0.6f, 1e-4);
    engine.advanceMs(500);
    EXPECT_FLOAT_EQ(counter().alpha, 0.2f);
    engine.advanceMs(500);
    EXPECT_NEAR(counter().alpha, 0.6f, 1e-4);
    engine.advanceMs(500);
    EXPECT_FLOAT_EQ(counter().alpha, 1);
}

TEST_F(LifesTest, PlusFiveAddsFiveWithABlinkAndNoBound) {
    lifes();  // its first use resets the lives
    // 97 + 5 = 102 shows that the count is not capped at two digits.
    state().numberOfLifes = 97;
    lifes().plus5();
    EXPECT_EQ(counter().text, "🖤 :102");
    EXPECT_EQ(readFile("numberOfLifes.json"), "102");
    engine.advanceMs(1000);
    EXPECT_FLOAT_EQ(counter().alpha, 0.2f);
}

TEST_F(LifesTest, AnOlderBlinkLeavesANewerCounterAlone) {
    lifes();  // its first use resets the lives
    state().numberOfLifes = 5;
    lifes().loadLifes();
    engine.advanceMs(500);
    // The second loss starts its own blink at 500 ms on a new counter, and the first blink's
    // counter is gone. At 1000 ms the new one is halfway down at 0.6, reaches 0.2 at 1500 ms and
    // is back at 1 by 2500 ms. Two losses from 5 leave 3.
    lifes().loadLifes();
    engine.advanceMs(500);  // the first blink's return step is due now
    EXPECT_NEAR(counter().alpha, 0.6f, 1e-4);
    engine.advanceMs(500);
    EXPECT_FLOAT_EQ(counter().alpha, 0.2f);
    engine.advanceMs(1000);
    EXPECT_FLOAT_EQ(counter().alpha, 1);
    EXPECT_EQ(counter().text, "🖤 :3");
}

TEST_F(LifesTest, ACountNotSetCountsAsZero) {
    lifes().DisplayLifes();
    EXPECT_EQ(counter().text, "🖤 :0");
    lifes().plus5();
    EXPECT_EQ(state().numberOfLifes, 5);
}

TEST_F(LifesTest, NewRunAndMenuSavesRoundTrip) {
    lifes().lifeStart();
    EXPECT_EQ(readFile("numberOfLifes.json"), "5");
    state().numberOfLifes = 7;
    lifes().JUSTsaveLifes();
    // Clearing memory makes sure that the 7 is read from the file and is not left over.
    state().numberOfLifes.reset();
    lifes().JustLoadLifes();
    EXPECT_EQ(state().numberOfLifes, 7);
}

TEST_F(LifesTest, InvalidLivesFileReadsAsNotSet) {
    lifes();  // its first use resets the lives
    state().numberOfLifes = 4;
    // Valid JSON of the wrong type: the 4 in memory is dropped and one line is logged. A missing
    // file differs, as it leaves the lives in memory alone.
    writeFile("numberOfLifes.json", "\"many\"");
    captureStderr();
    lifes().JustLoadLifes();
    EXPECT_EQ(gametest::lineCount(testing::internal::GetCapturedStderr()), 1);
    EXPECT_EQ(state().numberOfLifes, std::nullopt);
}

}  // namespace
