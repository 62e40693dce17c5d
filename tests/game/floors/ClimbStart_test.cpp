// "Floor 1": the tap-to-play card, its full-screen tap target, and its roads out.
#include <gtest/gtest.h>

#include "tests/game/floors/floor_fixture.h"

namespace {

class FloorOne : public floortest::FloorTest {
protected:
    // Progress starts at 0, so a later "1" in UnlockedLevels.json can only have come from the
    // exit.
    FloorOne() { setSaved(game::savedFiles::UnlockedLevels, state().UnlockedLevels, 0); }
    bool cardShown() { return engine.display.exists(state().bubble) && engine.display.exists(state().text1); }
};

TEST_F(FloorOne, TheCardComesAfterOneSecondAndTakesTheControlsAndTheQuitButton) {
    enter("ClimbStart");
    EXPECT_TRUE(state().buttonRights) << "the player can steer during the first second";
    // Sixty frames make the second. Stopping at 59 and then adding one pins the card to its exact
    // frame.
    engine.advanceFrames(59);
    EXPECT_FALSE(cardShown());
    engine.advanceFrames(1);
    EXPECT_TRUE(cardShown());
    EXPECT_EQ(named("quit"), nullptr);
    EXPECT_EQ(named("quit2"), nullptr);
    EXPECT_FALSE(state().buttonRights);
    ASSERT_NE(square(), nullptr) << "the square bounces on in place";
    // The right key is held for half a second with the controls off, so an unchanged x shows that
    // the key does not steer.
    const float x = square()->x;
    engine.input.queueKey(true, "right");
    engine.advanceMs(500);
    EXPECT_EQ(square()->x, x);
}

TEST_F(FloorOne, ATapAnywhereDismissesTheCardOnce) {
    enter("ClimbStart");
    engine.advanceMs(1000);
    ASSERT_TRUE(cardShown());
    tap(20, 470);
    EXPECT_FALSE(cardShown());
    EXPECT_TRUE(state().buttonRights) << "the controls are back";
    EXPECT_NE(named("quit"), nullptr);
    EXPECT_NE(named("quit2"), nullptr);
    EXPECT_EQ(named("fullscreenButton"), nullptr);
    // The same spot is tapped again because the full-screen target should have gone with the card:
    // a second tap must neither bring the card back nor leave the floor.
    tap(20, 470);
    EXPECT_EQ(engine.scenes.current(), "ClimbStart");
    EXPECT_FALSE(cardShown());
}

TEST_F(FloorOne, TheTapTargetCoversTheWholeVisibleScreenMarginsIncluded) {
    // Here 2520 / 3.375 gives 746.7 visible units, so the bottom lies at 480 + 133.3 = 613.3. The
    // window is sized before the floor is entered, so the target is built for this shape.
    engine.viewport.setWindowSize(1080, 2520);  // taller than 9:17
    const vx::LogicalRect visible = engine.viewport.visible();
    ASSERT_GT(visible.bottom, 545);
    enter("ClimbStart");
    vx::DisplayObject* target = named("fullscreenButton");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->parent, engine.display.stage());
    EXPECT_FLOAT_EQ(target->width, visible.width());
    EXPECT_FLOAT_EQ(target->height, visible.height());
    // The target is fully transparent, yet the tap further down must still reach it.
    EXPECT_EQ(target->fill.a, 0);
    engine.advanceMs(1000);
    tap(160, visible.bottom - 2);  // the band below y 545
    EXPECT_FALSE(cardShown());
}

TEST_F(FloorOne, QuitInTheFirstSecondLeavesAndNoCardFollows) {
    enter("ClimbStart");
    engine.advanceMs(500);
    tap(300, -20);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    // The card was due 500 ms after the quit. Waiting 2000 ms would show a timer that outlived the
    // floor.
    engine.advanceMs(2000);
    EXPECT_FALSE(cardShown());
}

TEST_F(FloorOne, TheExitGateCancelsTheCardToo) {
    enter("ClimbStart");
    engine.advanceMs(300);
    teleportOnto("gate3");
    engine.advanceFrames(2);
    ASSERT_EQ(square(), nullptr);
    // This passes the one-second mark but stays inside the two-second gate delay, so the floor is
    // still up and the card is missing because the gate cancelled it, not because the scene
    // changed.
    engine.advanceMs(1000);
    EXPECT_FALSE(cardShown());
}

TEST_F(FloorOne, TheExitSavesProgressOneAfterTwoSecondsAndOpensFloorTwo) {
    enter("ClimbStart");
    engine.advanceMs(1000);
    tap(160, 240);
    teleportOnto("gate3");
    engine.advanceFrames(1);
    ASSERT_EQ(square(), nullptr);
    EXPECT_EQ(state().UnlockedLevels, 1);
    // The touch changes the number in memory at once, but the file follows only with the 120th
    // frame after it: 1 + 119 frames still read "0", and one more writes "1" and opens the
    // dispatcher.
    engine.advanceFrames(119);
    EXPECT_EQ(readFile("UnlockedLevels.json"), "0");
    engine.advanceFrames(1);
    EXPECT_EQ(readFile("UnlockedLevels.json"), "1");
    EXPECT_EQ(engine.scenes.current(), "levelChanger");
    engine.advanceMs(300);
    EXPECT_EQ(engine.scenes.current(), "Levels.Level1");
}

TEST_F(FloorOne, QuitDuringTheGateDelaySavesNothing) {
    enter("ClimbStart");
    engine.advanceMs(1000);
    tap(160, 240);
    teleportOnto("gate3");
    engine.advanceFrames(2);
    engine.advanceMs(1500);
    tap(300, -20);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    // The quit came about 1.5 s into the two-second delay. This second runs past its end, where a
    // save left pending would have written "1".
    engine.advanceMs(1000);
    EXPECT_EQ(readFile("UnlockedLevels.json"), "0");
}

TEST_F(FloorOne, TheDiamondFloatsInTheCorridorUntilTaken) {
    enter("ClimbStart");
    ASSERT_NE(named("coin1"), nullptr);
    EXPECT_EQ(named("coin1")->x, 65);
    EXPECT_EQ(named("coin1")->y, 200);
    state().coinCheck = 1;
    tap(300, -20);
    // The scene is removed so that the next entry builds the floor anew, which is when coinCheck
    // decides whether coin1 is made.
    engine.scenes.removeScene("ClimbStart");
    enter("ClimbStart");
    EXPECT_EQ(named("coin1"), nullptr);
}

}  // namespace
