/*
 * Opens the info screen through the menu's own button and checks its layout, the bobbing titles,
 * the links and the ways back. What is seen and what takes the taps are separate objects: hidden
 * twins on the stage lie over the visible link and back texts. Each way back must therefore clear
 * both sets, and the tests look for leftovers by name once the menu is shown again. Time is
 * stepped by hand, so the bob can be read at chosen moments.
 */
#include "game/frontend/info.h"

#include "game/rooms/menu_parts.h"
#include "tests/game/frontend/menu_fixture.h"

namespace {

using game::kGrey;

class Info : public gametest::MenuTest {
protected:
    // The info screen as the menu's info button opens it.
    void openInfo() {
        // A test may open the screen twice; on the second pass the menu is already shown and is
        // not started again.
        if (engine.scenes.current() != "menu") showMenu();
        engine.advanceMs(1000);  // the menu's own white reveal has gone
        tap(295, 12);
        engine.advanceMs(200);
        // A failed ASSERT returns from this helper only, so the calling test still runs on.
        ASSERT_EQ(engine.scenes.current(), "info");
        shownAtMs = engine.timeMs();
    }
    void tapBack() { tap(300, -20); }
    // The name \"titel\" is left out on purpose: the menu has a title of that name, so finding one
    // says nothing about this screen. The hidden twins are listed because they hang on the stage.
    bool screenGone() {
        for (const char* name : {"BackGrounde", "GameText", "GameText2", "titel2", "GameText3", "GameText4",
                                 "GameText4Link", "BackMenu", "BackMenu2", "privatText", "privatText2"})
            if (exists(name)) return false;
        return true;
    }
    double shownAtMs = 0;
};

TEST_F(Info, ScreenIsBuiltInItsDrawingOrder) {
    openInfo();
    struct Case {
        const char* name;
        float x, y, size;
    };
    // A size of 0 marks an object whose font is not checked, such as the image and the plain
    // shapes.
    const Case cases[] = {
        {"BackGrounde", 0, 0, 0},     {"titelSkugga", 162, 84, 45}, {"titel", 160, 80, 45},
        {"GameText", 160, 25, 23},    {"GameText2", 160, 200, 20},  {"titel2", 160, 300, 45},
        {"GameText3", 160, 375, 20},  {"GameText4", 160, 420, 0},   {"BackMenu", 300, -20, 20},
        {"privatText", 160, 500, 17}, {"whiteReveal", 160, 160, 0},
    };
    int previous = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vx::DisplayObject& o = named(c.name);
        EXPECT_EQ(o.x, c.x);
        EXPECT_EQ(o.y, c.y);
        if (c.size > 0) {
            EXPECT_EQ(o.fontSize, c.size);
            EXPECT_EQ(o.font, "vornelfont.ttf");
        }
        // Each index must exceed the one before, so the table's order is the drawing order.
        // Starting from -1 lets the first object stand at index 0.
        EXPECT_GT(drawIndex(c.name), previous);
        previous = drawIndex(c.name);
    }
    EXPECT_EQ(named("BackGrounde").width, 2200);
    EXPECT_EQ(named("BackGrounde").fill, (vx::Color{0.0627f, 0.58f, 0.843f, 1}));
    EXPECT_EQ(named("titel").text, "  Vexabit \n        Climb");
    EXPECT_EQ(named("titel2").text, "Vexabit");
    EXPECT_EQ(named("titel2").fill, kGrey);
    EXPECT_EQ(named("GameText3").text, "Play the original");
    EXPECT_EQ(named("BackMenu").text, "X");
    EXPECT_EQ(named("privatText").text, "Privacy policy");
    // Searching backwards from position 0 can match only at the very start, so this is a test of
    // the prefix. The prefix holds three line breaks, which leaves one for the rest of the text to
    // reach the four counted next.
    EXPECT_EQ(named("GameText2").text.rfind(" Can you reach the top floor\n       and the bottom floor? \n\n", 0), 0u);
    EXPECT_EQ(std::count(named("GameText2").text.begin(), named("GameText2").text.end(), '\n'), 4);
    const vx::DisplayObject& badge = named("GameText4");
    EXPECT_EQ(badge.kind, vx::Kind::Image);
    EXPECT_EQ(badge.imageFile, "google-play-badge.png");
    EXPECT_EQ(badge.xScale, 0.2f);
    EXPECT_EQ(badge.yScale, 0.2f);

    // The twins: same place, hidden, taking the taps.
    for (auto [visible, twin] : {std::pair{"GameText4", "GameText4Link"}, std::pair{"BackMenu", "BackMenu2"},
                                 std::pair{"privatText", "privatText2"}}) {
        SCOPED_TRACE(twin);
        const vx::DisplayObject& seen = named(visible);
        const vx::DisplayObject& t = named(twin);
        EXPECT_EQ(t.parent, engine.display.stage());
        EXPECT_EQ(t.x, seen.x);
        EXPECT_EQ(t.y, seen.y);
        EXPECT_EQ(t.text, seen.text);
        EXPECT_EQ(t.xScale, seen.xScale);
        // Hidden and still hit-testable: without the second flag, an invisible object could not be
        // relied on to receive the tap.
        EXPECT_FALSE(t.visible);
        EXPECT_TRUE(t.hitTestable);
    }
}

TEST_F(Info, RevealCollapsesTowardsY160AndGoes) {
    openInfo();
    EXPECT_EQ(named("whiteReveal").width, 1000);
    engine.advanceMs(1000);
    EXPECT_FALSE(exists("whiteReveal"));
}

TEST_F(Info, BothTitlesBobInStepTheSecondThirtyUnits) {
    openInfo();
    // Sampled at frames, so within one frame's worth of travel.
    engine.advanceFrames(64);  // 1067 ms
    EXPECT_EQ(named("titel").y, 80) << "no bob within the first 1080 ms";
    EXPECT_EQ(named("titel2").y, 300);
    // 64 + 31 = 95 frames, or 1583 ms. The first title has gone down 20 units by then and the
    // second 30.
    engine.advanceFrames(31);  // 1583 ms: the bottom of the first bob
    EXPECT_NEAR(named("titel").y, 100, 0.7);
    EXPECT_NEAR(named("titelSkugga").y - named("titel").y, 4, 1e-3);
    EXPECT_NEAR(named("titel2").y, 330, 1);
    engine.advanceFrames(15);  // half way back
    EXPECT_NEAR(named("titel").y, 90, 0.7);
    // 110 frames in: about 10 units against 15, a ratio of 1.5. Comparing the two offsets shows
    // they share one rhythm, whatever the exact moment of the sample.
    EXPECT_NEAR((named("titel2").y - 300) / (named("titel").y - 80), 1.5, 0.01) << "in step";
    // 126 frames in all, 2100 ms: the bob is over and both titles rest exactly where they began.
    engine.advanceFrames(16);
    EXPECT_EQ(named("titel").y, 80);
    EXPECT_EQ(named("titel2").y, 300);
}

TEST_F(Info, LinksOpenTheConfiguredAddressesWithTheButtonSound) {
    game::Settings settings;
    settings.privacyUrl = "https://example.org/privacy-test";
    settings.storeUrl = "https://example.org/store-test";
    // The game is wired again with the test's own addresses before the screen opens, so the links
    // must come from the settings and not from fixed text.
    game = gametest::wiredGame(engine, settings);
    openInfo();
    // Taken once the screen is open, so a press on the way here does not count towards the two
    // expected from the links.
    int presses = static_cast<int>(plays("ButtonPress.wav").size());
    tap(160, 500);
    EXPECT_EQ(engine.platform.openedUrls, std::vector<std::string>{"https://example.org/privacy-test"});
    tap(160, 420);
    EXPECT_EQ(engine.platform.openedUrls,
              (std::vector<std::string>{"https://example.org/privacy-test", "https://example.org/store-test"}));
    engine.advanceFrames(1);
    EXPECT_EQ(static_cast<int>(plays("ButtonPress.wav").size()), presses + 2);
    EXPECT_EQ(engine.scenes.current(), "info");
    EXPECT_TRUE(exists("BackGrounde")) << "the screen stays behind the browser";
}

TEST_F(Info, XReturnsToTheMenuAndTheMenuTrackPlaysOn) {
    openInfo();
    engine.advanceMs(3500);
    tapBack();
    EXPECT_EQ(engine.scenes.current(), "menu");
    EXPECT_FALSE(engine.scenes.isLoaded("info"));
    EXPECT_TRUE(screenGone());
    EXPECT_FALSE(exists("whiteCover"));
    EXPECT_TRUE(exists("gate")) << "the menu is built anew";
    // A title left behind by the info screen would make two under this name.
    EXPECT_EQ(allNamed("titel").size(), 1u);
    engine.advanceFrames(1);
    EXPECT_EQ(engine.audio.state(1), vx::ChannelState::Playing);
    EXPECT_EQ(requests("fadeOut"), 0);
    // Two requests for one uninterrupted track: the first started it with the menu, the second
    // came when the menu was built again and found its channel busy.
    EXPECT_EQ(plays("MenuSong.mp3").size(), 2u);
    EXPECT_TRUE(plays("MenuSong.mp3")[0].started);
    EXPECT_FALSE(plays("MenuSong.mp3")[1].started) << "asked again on its busy channel, it runs on";
}

TEST_F(Info, XInTheMiddleOfABobRemovesTheTitlesWhereTheyStand) {
    openInfo();
    // 1300 ms falls between the start of the bob after 1080 ms and its lowest point near 1583 ms,
    // so the titles are moving when the screen closes.
    engine.advanceMs(1300);  // on the way down
    tapBack();
    engine.advanceMs(2000);
    EXPECT_TRUE(screenGone());
    ASSERT_EQ(engine.scenes.current(), "menu");
    EXPECT_NEAR(named("titel").y, 80, 10) << "the menu's own title, not a leftover";
}

TEST_F(Info, EscapeAndTheBackKeyActAsTheX) {
    for (const char* key : {"escape", "back"}) {
        SCOPED_TRACE(key);
        openInfo();
        pressKey("x");
        engine.advanceFrames(1);
        EXPECT_EQ(engine.scenes.current(), "info") << "other keys do nothing";
        pressKey(key);
        engine.advanceFrames(1);
        EXPECT_EQ(engine.scenes.current(), "menu");
        EXPECT_TRUE(screenGone());
        releaseKey(key);
        // Pressed again with the menu shown: a key listener that outlived the info screen would
        // react here.
        pressKey(key);
        engine.advanceFrames(1);
        EXPECT_EQ(engine.scenes.current(), "menu") << "the key is the info screen's only";
        releaseKey(key);
    }
}

}  // namespace
