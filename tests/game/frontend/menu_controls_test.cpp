// The menu's sound toggle and clapper button.
#include "game/rooms/menu_parts.h"
#include "tests/game/frontend/menu_fixture.h"

namespace {

using game::kGrey;

// The tap helpers aim at fixed points, not at objects, so what answers depends on which area takes
// hits at that moment. The other helpers read the result from the drawn objects and the
// advertisement service's counter.
class MenuControls : public gametest::MenuTest {
protected:
    // Whether the note picture and the muted picture are seen.
    bool noteSeen() { return named("noteE12").visible; }
    // Not simply the opposite of noteSeen(): the tests check both, so a toggle that shows the two
    // pictures together, or neither, fails.
    bool mutedSeen() {
        return named("noteE121").visible && named("noteCrossE").visible && named("noteCrossE6").visible;
    }
    // Both sound areas lie on the same spot, so this flag tells which of them gets the next tap.
    bool active(const char* area) { return named(area).hitTestable; }
    void tapSound() { tap(35, 15); }
    void tapClapper() { tap(160, 10); }
    // The cast is to a reference, so any other advertisement service throws std::bad_cast instead
    // of giving a wrong count.
    int interstitials() { return dynamic_cast<vx::LocalAdService&>(engine.platform.ads()).interstitials; }
    float clapperAlpha() { return named("clapper1").alpha; }
};

TEST_F(MenuControls, SoundToggleIsANoteOfThirtySquaresUnderTwoTapAreas) {
    showMenu();
    int squares = 0;
    for (vx::ObjectId id : engine.display.children(content())) {
        const vx::DisplayObject& o = object(id);
        // rfind from position 0 can match only at the start, which makes this a prefix test:
        // "noteE" and "noteCrossE5" both count.
        if (o.name.rfind("note", 0) != 0) continue;
        ++squares;
        EXPECT_EQ(o.width, 5);
        EXPECT_EQ(o.height, 5);
        EXPECT_EQ(o.fill, kGrey);
    }
    EXPECT_EQ(squares, 30);
    EXPECT_EQ(named("noteE").x, 35);
    EXPECT_EQ(named("noteCrossE5").x, 48);
    EXPECT_EQ(named("noteCrossE5").y, 30);
    for (const char* area : {"soundSwitch", "soundSwitch2"}) {
        const vx::DisplayObject& o = named(area);
        EXPECT_EQ(o.width, 40);
        EXPECT_EQ(o.x, 35);
        EXPECT_EQ(o.y, 15);
        // Fully transparent, yet the area still takes taps, since the hit-test flag decides that
        // and not the fill.
        EXPECT_EQ(o.fill.a, 0);
    }
}

TEST_F(MenuControls, WithNoChoiceSavedTheNoteShowsAndTheMenuTrackFadesIn) {
    showMenu();
    EXPECT_TRUE(noteSeen());
    EXPECT_FALSE(named("noteCrossE").visible);
    EXPECT_TRUE(active("soundSwitch"));
    EXPECT_FALSE(active("soundSwitch2"));
    engine.advanceFrames(1);
    ASSERT_EQ(plays("MenuSong.mp3").size(), 1u);
    // Copied, because plays() returns a temporary vector and a reference into it would dangle
    // after this line.
    const vx::AudioRequest play = plays("MenuSong.mp3")[0];
    EXPECT_EQ(play.channel, 1);
    EXPECT_EQ(play.volume, 0.5f);
    EXPECT_EQ(play.loops, vx::Audio::kForever);
    EXPECT_EQ(play.fadeMs, 3000);
}

TEST_F(MenuControls, TapsFlipTheSoundAtOnceAndTheActiveAreaASecondLater) {
    showMenu();
    engine.advanceMs(500);
    tapSound();
    EXPECT_EQ(readFile("soundChoice.json"), "2");
    EXPECT_TRUE(mutedSeen());
    EXPECT_FALSE(noteSeen());
    EXPECT_EQ(engine.audio.state(1), vx::ChannelState::Free) << "all audio stops at once";
    // Taken after the first tap, so that the repeated tap can be seen to run its handler again
    // although file and picture stay the same.
    int stops = requests("stopAll");

    engine.advanceMs(500);
    tapSound();  // the same area is still the active one: the same choice again
    EXPECT_EQ(readFile("soundChoice.json"), "2");
    EXPECT_TRUE(mutedSeen());
    EXPECT_EQ(requests("stopAll"), stops + 1);

    // Now 1500 ms after the first tap and 1000 ms after the second, so the areas have changed over
    // and the same point reaches the other one.
    engine.advanceMs(1000);
    EXPECT_FALSE(active("soundSwitch"));
    EXPECT_TRUE(active("soundSwitch2"));
    tapSound();
    EXPECT_EQ(readFile("soundChoice.json"), "1");
    EXPECT_TRUE(noteSeen());
    EXPECT_FALSE(named("noteCrossE").visible);
    engine.advanceFrames(1);
    // One play from opening the menu and one from turning the sound back on.
    EXPECT_EQ(plays("MenuSong.mp3").size(), 2u) << "the track starts again with its fade-in";
    EXPECT_EQ(engine.audio.file(1), "MenuSong.mp3");

    engine.advanceMs(1000);
    tapSound();
    EXPECT_EQ(readFile("soundChoice.json"), "2");
}

TEST_F(MenuControls, SavedSoundOffShowsTheMutedPictureAndPlaysNothing) {
    writeFile("soundChoice.json", "2");  // read as the sound module starts, with the menu's first load
    showMenu();
    engine.advanceMs(100);
    EXPECT_TRUE(mutedSeen());
    EXPECT_TRUE(active("soundSwitch2"));
    EXPECT_FALSE(active("soundSwitch"));
    EXPECT_TRUE(plays("MenuSong.mp3").empty());
    // At least one, as the exact number of stops is not part of what is promised.
    EXPECT_GE(requests("stopAll"), 1);

    // No wait is needed here: the saved choice made soundSwitch2 the active area from the start.
    tapSound();
    EXPECT_EQ(readFile("soundChoice.json"), "1");
    engine.advanceFrames(1);
    EXPECT_EQ(plays("MenuSong.mp3").size(), 1u);
}

TEST_F(MenuControls, ClapperIsABoardOfEightPiecesUnderATapArea) {
    showMenu();
    const vx::DisplayObject& label = named("MoreLifeTexten2");
    EXPECT_EQ(label.text, "+2🖤");
    EXPECT_EQ(label.rotation, -25);
    EXPECT_EQ(label.x, 173);
    EXPECT_EQ(label.y, 39);
    EXPECT_EQ(named("clapper1").width, 22);
    EXPECT_EQ(named("clapper7").fill, (vx::Color{1, 1, 1, 1}));
    // 167.5 has an exact float value, so plain equality holds.
    EXPECT_EQ(named("clapper6").x, 167.5f);
    const vx::DisplayObject& area = named("clapperTouch");
    EXPECT_EQ(area.width, 30);
    EXPECT_EQ(area.height, 35);
    EXPECT_EQ(area.x, 160);
    EXPECT_EQ(area.y, 10);
    EXPECT_TRUE(area.hitTestable);
}

TEST_F(MenuControls, ClapperRewardTimeline) {
    showMenu();
    tapClapper();
    EXPECT_EQ(interstitials(), 1);
    EXPECT_FLOAT_EQ(clapperAlpha(), 0.3f);
    EXPECT_FLOAT_EQ(named("clapper8").alpha, 0.3f);
    EXPECT_FLOAT_EQ(named("MoreLifeTexten2").alpha, 0.3f);
    tapClapper();  // waiting: nothing, no second advertisement
    EXPECT_EQ(interstitials(), 1);

    // The reward comes about 3000 ms after the tap: nothing at 2950, then 5 + 2 = 7 lives within
    // the next five frames.
    engine.advanceMs(2950);
    EXPECT_EQ(state().numberOfLifes, 5);
    EXPECT_FALSE(exists("lifeEarned"));
    ASSERT_GT(advanceUntil([&] { return exists("lifeEarned"); }, 5), 0);
    EXPECT_EQ(state().numberOfLifes, 7);
    EXPECT_EQ(readFile("numberOfLifes.json"), "7");
    const vx::DisplayObject& box = named("lifeEarnedBox");
    EXPECT_EQ(box.kind, vx::Kind::RoundedRect);
    EXPECT_EQ(box.width, 110);
    EXPECT_EQ(box.y, 250);
    EXPECT_EQ(named("lifeEarned").text, "+2🖤 lifes ");
    EXPECT_EQ(drawIndex("lifeEarned"), drawIndex("lifeEarnedBox") + 1);
    EXPECT_EQ(drawIndex("lifeEarned"), static_cast<int>(engine.display.children(content()).size()) - 1);
    EXPECT_FLOAT_EQ(clapperAlpha(), 0.3f);

    engine.advanceMs(1000);
    EXPECT_FLOAT_EQ(clapperAlpha(), 1) << "ready again at the second step";
    engine.advanceMs(250);
    // A quarter second after the second step the toast is half faded, which fits a fade of about
    // 500 ms. One frame changes the alpha by roughly 0.03, hence the tolerance.
    EXPECT_NEAR(named("lifeEarned").alpha, 0.5, 0.05);
    engine.advanceMs(300);
    EXPECT_FALSE(exists("lifeEarned")) << "the toast goes when its fade ends";
    EXPECT_FALSE(exists("lifeEarnedBox"));
}

TEST_F(MenuControls, ThreeRewardsAVisitThenTheButtonStaysDimmed) {
    showMenu();
    for (int reward = 1; reward <= 3; ++reward) {
        tapClapper();
        // Past the second step at about 4000 ms, so the button is ready for the next round; lives
        // go 7, 9, 11.
        engine.advanceMs(4100);
        EXPECT_EQ(readFile("numberOfLifes.json"), std::to_string(5 + 2 * reward));
    }
    tapClapper();
    EXPECT_EQ(interstitials(), 4) << "the fourth tap still asks for an advertisement";
    engine.advanceMs(5000);
    EXPECT_EQ(readFile("numberOfLifes.json"), "11");
    EXPECT_FALSE(exists("lifeEarned"));
    EXPECT_FLOAT_EQ(clapperAlpha(), 0.3f);
    // The fourth tap left the button waiting for good, so this fifth one does not even ask for an
    // advertisement.
    tapClapper();
    EXPECT_EQ(interstitials(), 4);

    // The next visit starts with three rewards again.
    tap(295, 12);
    // Longer than the 200 ms the info exit takes, so the next tap lands on the info screen.
    engine.advanceMs(300);
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menu");
    EXPECT_FLOAT_EQ(clapperAlpha(), 1);
    tapClapper();
    engine.advanceMs(3100);
    // 11 + 2: the lives carry over between visits, while the count of rewards starts afresh.
    EXPECT_EQ(readFile("numberOfLifes.json"), "13");
}

TEST_F(MenuControls, RewardStillComesAfterTheMenuHasGone) {
    showMenu();
    tapClapper();
    tap(295, 12);  // off to the info screen
    // The menu is gone after about 200 ms, so the reward at 3000 ms has to run without it.
    engine.advanceMs(3100);
    ASSERT_EQ(engine.scenes.current(), "info");
    EXPECT_EQ(readFile("numberOfLifes.json"), "7");
    EXPECT_EQ(drawIndex("lifeEarned"), static_cast<int>(engine.display.children(content()).size()) - 1)
        << "over the screen then shown";
    // About 4700 ms after the tap, past the end of the toast's fade at roughly 4500 ms.
    engine.advanceMs(1600);
    EXPECT_FALSE(exists("lifeEarned"));
}

}  // namespace
