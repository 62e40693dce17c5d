/*
 * Checks the diamond count, its toast and the bonus toast for extra lives by driving the coin
 * counter, then reading back shared state, display objects, saved files and the audio log. Where a
 * test sets a count in state, it starts the module first, because starting resets the count.
 * Engine time is advanced by hand, so a position or a removal is checked at a known moment.
 * takeDiamond joins the counter and the lives in the order that a taken diamond needs.
 */
#include "game/runtime/coinCounter.h"

#include "game/runtime/insertInto.h"
#include "game/runtime/lifes.h"
#include "tests/game/runtime/game_fixture.h"

namespace {

class CoinCounterTest : public gametest::GameTest {
protected:
    game::CoinCounter& coins() { return game->startCoinCounter(); }
    void initialiseModules() {  // their first use resets the counts
        coins();
        game->startLifes();
    }
    // Counts over the whole log since the engine was made, so a sound requested twice gives 2
    // however close together the requests were.
    int plays(int channel) {
        int n = 0;
        for (const vx::AudioRequest& r : engine.audio.log())
            if (r.op == "play" && r.channel == channel) ++n;
        return n;
    }
    // What the floor's diamond handler does with a diamond taken.
    void takeDiamond(int palette) {
        // An unset count is taken as 0, so the first diamond gives 1.
        state().numberOfCoins = game::countOf(state().numberOfCoins) + 1;
        // Counts 1 to 9 are saved, shown and flagged. The tenth takes the other branch, so a count
        // of 10 is neither saved nor shown here.
        if (*state().numberOfCoins < 10) {
            coins().saveCoins();
            coins().loadCoins(palette);
            coins().CheckCoinTaken();
        } else {
            coins().extraLife(palette);
            // lifes() fetches a module that must already be started, so a test that reaches ten
            // diamonds calls initialiseModules first.
            game->lifes().plus5();
            // Zeroing changes memory alone, so it has to come before the save; the other way
            // round, the file would keep 10.
            coins().zeroCoins();
            coins().saveCoins();
        }
    }
};

// Starting the counter reads the flag file but not the count file: the 4 on disk does not reach
// the state.
TEST_F(CoinCounterTest, StartsNotSetAndReadsTheDiamondFlag) {
    writeFile("numberOfCoins.json", "4");
    writeFile("coinCheck.json", "1");
    coins();
    EXPECT_EQ(state().numberOfCoins, std::nullopt);
    EXPECT_EQ(state().coinCheck, 1);
}

TEST_F(CoinCounterTest, DiamondToastSlidesUpHoldsSlidesBackAndGoes) {
    initialiseModules();
    state().numberOfCoins = 3;
    coins().loadCoins(2);
    vx::ObjectId box = state().box1, text = state().coinCounter;
    const vx::DisplayObject& b = object(box);
    EXPECT_EQ(b.kind, vx::Kind::RoundedRect);
    EXPECT_EQ(b.width, 110);
    EXPECT_EQ(b.height, 20);
    EXPECT_EQ(b.cornerRadius, 12);
    EXPECT_EQ(b.fill, (vx::Color{0.96f, 0.8f, 0.05f}));
    EXPECT_EQ(object(text).text, "Diamonds:3");
    EXPECT_EQ(object(text).fontSize, 15);
    EXPECT_EQ(object(text).fill, vx::grey(0.3f));
    // Children are listed in drawing order, so the box must come first or it would cover its own
    // text.
    const auto& drawn = engine.display.children(content());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], box);
    EXPECT_EQ(drawn[1], text);
    for (vx::ObjectId part : {box, text}) {
        EXPECT_EQ(object(part).x, 160);
        EXPECT_EQ(object(part).y, 600);
    }

    // The rise from 600 to 510 is even over 1000 ms, so halfway the text is at 600 - 90 / 2 = 555.
    engine.advanceMs(500);
    EXPECT_FLOAT_EQ(object(text).y, 555);
    engine.advanceMs(500);
    EXPECT_FLOAT_EQ(object(box).y, 510);
    engine.advanceMs(2000);  // 3000 ms: still resting
    EXPECT_FLOAT_EQ(object(text).y, 510);
    engine.advanceMs(500);
    EXPECT_FLOAT_EQ(object(box).y, 555);
    engine.advanceMs(500);  // 4000 ms: back down
    EXPECT_FLOAT_EQ(object(text).y, 600);
    // At 60 frames a second, 11 frames are 183 ms, just short of the 200 ms the toast still exists
    // after sliding back; the twelfth frame reaches it.
    engine.advanceFrames(11);  // 4183 ms
    EXPECT_TRUE(engine.display.exists(box));
    engine.advanceFrames(1);  // 4200 ms
    EXPECT_FALSE(engine.display.exists(box));
    EXPECT_FALSE(engine.display.exists(text));
}

TEST_F(CoinCounterTest, ToastColoursFollowThePaletteIndex) {
    const vx::Color diamond[] = {{0.63f, 0.84f, 0.06f},  {0.96f, 0.8f, 0.05f},    {0.0627f, 0.58f, 0.843f},
                                 {0.843f, 0.45f, 0.06f}, {0.713f, 0.054f, 0.67f}, {0.83f, 0.24f, 0.26f}};
    // Palette indices count from 1, hence k - 1 into the table. Only index 1 has a separate colour
    // for the life toast; the other five share the diamond colour.
    for (int k = 1; k <= 6; ++k) {
        coins().loadCoins(k);
        coins().extraLife(k);
        EXPECT_EQ(object(state().box1).fill, diamond[k - 1]) << k;
        vx::Color life = k == 1 ? vx::Color{0.54f, 0.71f, 0.058f} : diamond[k - 1];
        EXPECT_EQ(object(state().box2).fill, life) << k;
    }
    // An index outside 1 to 6 still draws both toasts, with a default-made colour.
    for (int k : {0, 7, -1}) {
        coins().loadCoins(k);
        coins().extraLife(k);
        EXPECT_EQ(object(state().box1).fill, vx::Color{}) << k;
        EXPECT_EQ(object(state().box2).fill, vx::Color{}) << k;
    }
}

TEST_F(CoinCounterTest, NinthDiamondShowsNineAndSetsTheFlag) {
    initialiseModules();
    // 8 + 1 = 9 is the highest count that still takes the saving branch.
    state().numberOfCoins = 8;
    takeDiamond(1);
    EXPECT_EQ(object(state().coinCounter).text, "Diamonds:9");
    EXPECT_EQ(readFile("numberOfCoins.json"), "9");
    EXPECT_EQ(state().coinCheck, 1);
    EXPECT_EQ(readFile("coinCheck.json"), "1");
    engine.advanceMs(10);
    EXPECT_EQ(plays(18), 1);
}

// 9 + 1 = 10 is turned into lives: 2 + 5 = 7, and the diamonds return to 0 in memory and on disk.
// CheckCoinTaken is not called on this path, so no flag is set and no flag file appears.
TEST_F(CoinCounterTest, TenthDiamondGivesFiveLivesZeroDiamondsAndLeavesTheFlagUnset) {
    initialiseModules();
    state().numberOfCoins = 9;
    state().numberOfLifes = 2;
    takeDiamond(1);
    EXPECT_EQ(state().numberOfLifes, 7);
    EXPECT_EQ(readFile("numberOfLifes.json"), "7");
    EXPECT_EQ(state().numberOfCoins, 0);
    EXPECT_EQ(readFile("numberOfCoins.json"), "0");
    EXPECT_EQ(state().coinCheck, std::nullopt);
    EXPECT_FALSE(fileExists("coinCheck.json"));
    EXPECT_FALSE(state().box1) << "no diamond toast";
    EXPECT_EQ(object(state().coinCounterLife).text, "+5 lifes!");
    EXPECT_EQ(object(state().box2).fill, (vx::Color{0.54f, 0.71f, 0.058f}));
    EXPECT_EQ(object(state().lifeCounter).text, "🖤 :7");
    // After 1000 ms the bonus toast has finished rising and the life counter's blink is at its
    // faintest, so one step checks both.
    engine.advanceMs(1000);
    EXPECT_FLOAT_EQ(object(state().coinCounterLife).y, 510);
    EXPECT_FLOAT_EQ(object(state().lifeCounter).alpha, 0.2f);
    EXPECT_EQ(plays(18), 1) << "the diamond sound once";
    // 1000 + 3200 = 4200 ms, the same lifetime as a diamond toast.
    engine.advanceMs(3200);
    EXPECT_FALSE(engine.display.exists(state().box2));
}

TEST_F(CoinCounterTest, ExtraLifeHidesTheTextOfADiamondToastStillShowing) {
    coins().loadCoins(1);
    vx::ObjectId diamondText = state().coinCounter, diamondBox = state().box1;
    engine.advanceMs(1500);
    coins().extraLife(1);
    engine.advanceMs(100);
    EXPECT_EQ(object(diamondText).alpha, 0);
    // Making the text visible by hand at 1600 ms shows that the hiding is repeated and not done
    // once. At 3500 ms, 2000 ms after extraLife, it is hidden again, and the diamond toast still
    // exists because it lasts until 4200 ms.
    object(diamondText).alpha = 1;
    engine.advanceMs(1900);
    EXPECT_EQ(object(diamondText).alpha, 0) << "kept hidden for 2000 ms";
    EXPECT_EQ(object(diamondBox).alpha, 1);
    EXPECT_TRUE(engine.display.exists(state().coinCounterLife));
}

TEST_F(CoinCounterTest, OverlappingToastsEachRunTheirOwnCourse) {
    coins().loadCoins(1);
    vx::ObjectId first = state().coinCounter;
    engine.advanceMs(2000);
    coins().loadCoins(1);
    vx::ObjectId second = state().coinCounter;
    // The second toast began at 2000 ms, so it is only 2200 ms old here and still rests at 510. It
    // goes at 2000 + 4200 = 6200 ms.
    engine.advanceMs(2200);  // the first is removed at 4200 ms
    EXPECT_FALSE(engine.display.exists(first));
    ASSERT_TRUE(engine.display.exists(second));
    EXPECT_FLOAT_EQ(object(second).y, 510);
    engine.advanceMs(2000);
    EXPECT_FALSE(engine.display.exists(second));
}

TEST_F(CoinCounterTest, ToastShowsTheCountInMemoryWhenTheSaveFailed) {
    initialiseModules();
    state().numberOfCoins = 4;
    coins().JUSTsaveCoins();
    breakDocumentsDir();
    // The 4 was saved while the directory worked; the 5 exists in memory only. The toast has to
    // show 5, so loadCoins must not replace the count after a failed save.
    state().numberOfCoins = 5;
    captureStderr();
    coins().saveCoins();
    EXPECT_EQ(gametest::lineCount(testing::internal::GetCapturedStderr()), 1);
    coins().loadCoins(1);
    EXPECT_EQ(object(state().coinCounter).text, "Diamonds:5");
    EXPECT_EQ(state().numberOfCoins, 5);
}

TEST_F(CoinCounterTest, ACountNotSetCountsAsZero) {
    coins().loadCoins(1);
    EXPECT_EQ(object(state().coinCounter).text, "Diamonds:0");
    takeDiamond(1);
    EXPECT_EQ(state().numberOfCoins, 1);
}

TEST_F(CoinCounterTest, FlagAndCountRoundTrip) {
    coins().CheckCoinTaken();
    EXPECT_EQ(readFile("coinCheck.json"), "1");
    coins().CheckCoinReset();
    EXPECT_EQ(state().coinCheck, std::nullopt);
    // An unset flag is written as an empty JSON array, so the file remains after a reset.
    EXPECT_EQ(readFile("coinCheck.json"), "[]");
    state().numberOfCoins = 6;
    coins().JUSTsaveCoins();
    coins().zeroCoins();
    EXPECT_EQ(readFile("numberOfCoins.json"), "6") << "zeroCoins changes memory only";
    coins().JustLoadCoins();
    EXPECT_EQ(state().numberOfCoins, 6);
}

}  // namespace
