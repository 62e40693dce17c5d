// Leaving the menu: by the Climb gate, by the Descend gate once it is open,
// and by the info button, also when one exit is already under way.
#include "game/frontend/menu.h"

#include "tests/game/frontend/menu_fixture.h"

namespace {

// The two helpers split the menu's objects by when they go: an info tap clears the general ones at
// once, while the gates stay until the scene is destroyed.
class MenuExit : public gametest::MenuTest {
protected:
    // Each name that still exists adds one, so the result runs from 0, both gates gone, to 6.
    int partsLeft() {
        int n = 0;
        for (const char* part : {"gate", "gate2", "gate3", "gate4", "gate5", "gate6"}) n += exists(part);
        return n;
    }
    // Every object the menu builds but its gates, the square and the touch zones.
    bool menuTornDown() {
        // Checked by name, so an object added to the menu or renamed there needs its name here, or
        // its removal goes unnoticed.
        for (const char* name : {"BackGround",       "wallLeft",     "roof",
                                 "wallRight",        "ground",       "titel",
                                 "titelSkugga",      "climbText",    "climbTextBoard",
                                 "climbTextPart",    "descendText",  "descendTextBoard",
                                 "descendTextPart",  "descendText2", "descendTextBoard2",
                                 "descendTextPart2", "clapper1",     "clapper8",
                                 "MoreLifeTexten2",  "clapperTouch", "soundSwitch",
                                 "soundSwitch2",     "noteE",        "noteCrossE6",
                                 "infoTexten",       "infoTexten2",  "circleShow",
                                 "circleShow2"})
            if (exists(name)) return false;
        // Reached only when none of the names above was found in the content group or on the
        // stage.
        return true;
    }
};

TEST_F(MenuExit, HoldingRightWalksIntoTheClimbGateAndOnToFloorOne) {
    showMenu();
    engine.advanceMs(3500);  // the menu track has faded in
    // Above 0 is a contact; -1 would mean 600 frames passed without a wipe.
    ASSERT_GT(walkIntoGate("right"), 0);
    releaseKey("right");

    // At the contact: the wipe grows from the ground, the gate sound plays three times, the square is gone.
    const vx::DisplayObject& wipe = named("exitWipe");
    EXPECT_EQ(wipe.width, 1000);
    EXPECT_EQ(wipe.height, 10);
    EXPECT_EQ(wipe.y, 450);
    // Asked by the id in the shared state, which still holds the old value after the object is
    // gone.
    EXPECT_FALSE(engine.display.exists(state().player));
    EXPECT_FALSE(exists("buttonRights"));
    EXPECT_FALSE(exists("circleShow")) << "the hints stop at the contact";
    engine.advanceFrames(1);
    ASSERT_EQ(plays("gateSound.wav").size(), 1u);
    // Loops count the repeats after the first playing, so 2 gives three soundings from a single
    // request.
    EXPECT_EQ(plays("gateSound.wav")[0].loops, 2);
    EXPECT_EQ(allNamed("exitWipe").size(), 1u);

    // The gate delay: the menu still runs, the music plays on.
    engine.advanceMs(900);
    EXPECT_EQ(engine.scenes.current(), "menu");
    EXPECT_TRUE(exists("titel"));
    EXPECT_EQ(engine.audio.state(1), vx::ChannelState::Playing);

    // About 917 ms have passed since the contact; ten more frames, some 167 ms, take it over the
    // 1000 ms delay.
    int reached = advanceUntil([&] { return engine.scenes.current() == "levelChanger"; }, 10);
    ASSERT_GT(reached, 0);
    EXPECT_EQ(engine.audio.state(1), vx::ChannelState::FadingOut) << "the menu track fades as the gate leaves";
    EXPECT_FALSE(engine.scenes.isLoaded("menu"));
    EXPECT_FALSE(exists("exitWipe"));
    EXPECT_TRUE(menuTornDown());
    EXPECT_EQ(partsLeft(), 0) << "the menu's destroy takes the Descend gate too";
    EXPECT_EQ(plays("gateSound.wav").size(), 1u) << "one gate sound for the whole exit";

    ASSERT_GT(advanceUntil([&] { return engine.scenes.current() == "ClimbStart"; }, 60), 0);
    engine.advanceFrames(1);
    EXPECT_EQ(named("FloorText").text, "Floor 1");
    ASSERT_EQ(plays("stage3.mp3").size(), 1u);
    EXPECT_EQ(plays("stage3.mp3")[0].channel, 5);
    // Menu and floor tracks use channels 1 and 5, so one can fade out while the other plays; by
    // now the first channel is free again.
    engine.advanceMs(1000);
    EXPECT_EQ(engine.audio.state(1), vx::ChannelState::Free);
    EXPECT_EQ(engine.audio.file(5), "stage3.mp3");
}

TEST_F(MenuExit, LockedDescendGateIsOutOfReach) {
    showMenu();
    pressKey("left");
    engine.advanceMs(6000);
    EXPECT_FALSE(exists("exitWipe"));
    EXPECT_EQ(engine.scenes.current(), "menu");
    // The open gate is hit by a crate dropped at x 60 in another test, so a square left of 30 has
    // passed that spot without a contact.
    EXPECT_LT(named("player").x, 30) << "walked all the way to the left wall";
}

TEST_F(MenuExit, OpenDescendGateLeadsToTheDescendDispatcher) {
    writeFile("Climbdone.json", "1");
    writeFile("UnlockedLevelsDec.json", "0");
    showMenu();
    ASSERT_GT(walkIntoGate("left"), 0);
    releaseKey("left");
    // 61 frames is one more than a second, so a delay noticeably longer than 1000 ms fails here.
    ASSERT_GT(advanceUntil([&] { return engine.scenes.current() == "levelChanger2"; }, 61), 0);
    EXPECT_FALSE(engine.scenes.isLoaded("menu"));
    EXPECT_EQ(engine.audio.state(1), vx::ChannelState::FadingOut);
    EXPECT_TRUE(menuTornDown());
    EXPECT_EQ(partsLeft(), 0);
}

TEST_F(MenuExit, OnceOneGateIsTouchedTheOtherNoLongerListens) {
    writeFile("Climbdone.json", "1");
    showMenu();
    ASSERT_GT(walkIntoGate("right"), 0);
    releaseKey("right");
    // Something else drops into the open Descend gate during the delay.
    vx::ObjectId crate = engine.display.newRect(content(), 60, 440, 7, 7);
    // A dynamic body falls by itself from y 440. If the Descend gate still listened, its contact
    // would bring a second wipe and another gate sound.
    engine.physics.addBody(crate, {.type = vx::BodyType::Dynamic, .myName = "crate"});
    engine.advanceMs(500);
    EXPECT_EQ(allNamed("exitWipe").size(), 1u);
    // 500 ms plus 40 frames is about 1170 ms, enough for the first gate's delay to end.
    ASSERT_GT(advanceUntil([&] { return engine.scenes.current() != "menu"; }, 40), 0);
    EXPECT_EQ(engine.scenes.current(), "levelChanger");
    engine.advanceFrames(1);
    // Counted after the menu has gone, so it covers the whole exit, crate included.
    EXPECT_EQ(plays("gateSound.wav").size(), 1u);
}

TEST_F(MenuExit, InfoButtonOpensTheInfoScreenAfter200MsUnderACover) {
    showMenu();
    engine.advanceMs(500);  // before the first title bob
    tap(295, 12);
    const vx::DisplayObject& cover = named("whiteCover");
    EXPECT_EQ(cover.y, 450);
    EXPECT_EQ(cover.yScale, 600) << "covers the screen at once";
    EXPECT_TRUE(menuTornDown());
    EXPECT_FALSE(engine.display.exists(state().player));
    engine.advanceFrames(1);
    EXPECT_EQ(plays("ButtonPress.wav").size(), 1u);

    // With the frame before, about 167 ms: still short of the 200 ms, which the next five frames
    // pass.
    engine.advanceMs(150);
    EXPECT_EQ(engine.scenes.current(), "menu");
    ASSERT_GT(advanceUntil([&] { return engine.scenes.current() == "info"; }, 5), 0);
    EXPECT_FALSE(exists("whiteCover"));
    EXPECT_FALSE(engine.scenes.isLoaded("menu"));
    EXPECT_EQ(partsLeft(), 0) << "the menu's destroy removes both gates";
    EXPECT_EQ(engine.audio.state(1), vx::ChannelState::Playing) << "the menu track plays on";
    // The log keeps every request, so this also rules out a fade that was asked for earlier in the
    // exit.
    EXPECT_EQ(requests("fadeOut"), 0);
}

TEST_F(MenuExit, InfoTapDuringTheGateDelayWinsAndTheGateStepOnlyRemovesItsWipe) {
    showMenu();
    engine.advanceMs(3500);
    ASSERT_GT(walkIntoGate("right"), 0);
    releaseKey("right");
    // Tapped 300 ms after the contact, the info exit ends at about 500 ms, half a second before
    // the gate step is due.
    engine.advanceMs(300);
    tap(295, 12);
    engine.advanceMs(200);
    ASSERT_EQ(engine.scenes.current(), "info");
    // The wipe outlives the menu because removing it is left to the gate step, which has not run
    // yet.
    ASSERT_TRUE(exists("exitWipe"));

    // Around 1100 ms after the contact. The gate step has run by now and must neither change the
    // scene nor fade the music.
    engine.advanceMs(600);  // past the gate's delay
    EXPECT_EQ(engine.scenes.current(), "info");
    EXPECT_FALSE(exists("exitWipe"));
    EXPECT_EQ(requests("fadeOut"), 0) << "the info screen keeps its music";
    EXPECT_EQ(engine.audio.state(1), vx::ChannelState::Playing);
    EXPECT_EQ(partsLeft(), 0);
    EXPECT_TRUE(exists("BackGrounde"));
}

TEST_F(MenuExit, GateStepThatWinsOverALateInfoTapLeavesNoCoverBehind) {
    showMenu();
    ASSERT_GT(walkIntoGate("right"), 0);
    releaseKey("right");
    engine.advanceMs(900);
    tap(295, 12);  // its 200 ms end after the gate's 1000 ms
    ASSERT_GT(advanceUntil([&] { return engine.scenes.current() == "levelChanger"; }, 10), 0);
    // Carries the time to about 1300 ms after the contact, beyond the info exit's own end at 1100
    // ms, so its late step has had its turn.
    engine.advanceMs(300);
    // Not compared with "levelChanger", since the dispatcher may have moved on to a floor in the
    // meantime.
    EXPECT_NE(engine.scenes.current(), "info");
    int covers = 0;
    // Other covers share this name, such as menuLoad's at y 160; the y of 450 picks out the one
    // the info exit makes.
    for (vx::ObjectId id : allNamed("whiteCover")) covers += object(id).y == 450;
    EXPECT_EQ(covers, 0) << "the info exit's cover goes even when it loses";
}

TEST_F(MenuExit, GatesAndControlsStillAnswerDuringTheGateDelay) {
    showMenu();
    engine.advanceMs(2100);
    ASSERT_GT(walkIntoGate("right"), 0);
    releaseKey("right");
    // Both taps follow the contact directly, well inside the 1000 ms delay, while the menu is
    // still the current scene.
    tap(160, 10);  // the clapper
    auto& ads = dynamic_cast<vx::LocalAdService&>(engine.platform.ads());
    EXPECT_EQ(ads.interstitials, 1);
    tap(35, 15);  // sound off
    // The saved file shows that the tap reached the toggle, without depending on pictures that are
    // about to go.
    EXPECT_EQ(readFile("soundChoice.json"), "2");
}

}  // namespace
