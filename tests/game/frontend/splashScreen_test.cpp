/*
 * Follows the splash screen from launch to its handover to the menu. The fixture launches the game
 * in its constructor, so a test body starts with the splash already showing and only has to step
 * the engine. The logo is read by child position within the splash's group, and the menu replaces
 * the whole screen at 5000 ms, which is frame 300.
 */
#include "game/frontend/splashScreen.h"

#include "tests/game/frontend/menu_fixture.h"

namespace {

class Splash : public gametest::MenuTest {
protected:
    Splash() {
        // The capture has to be ended by GetCapturedStdout after the launch, or later output would
        // stay redirected; the captured text is dropped.
        testing::internal::CaptureStdout();  // the advertising start-up's console line
        game->launch();
        testing::internal::GetCapturedStdout();
    }
    // Searches the stage's direct children and returns an empty id if the group is absent, which
    // the last test uses to prove that it is gone.
    vx::ObjectId splashContent() {
        for (vx::ObjectId id : engine.display.children(engine.display.stage()))
            if (object(id).name == "splashContent") return id;
        return {};
    }
    // Child 0 is the disc, 1 to 7 are the stripes and 8 is the name. The index is not checked
    // here.
    const vx::DisplayObject& logo(std::size_t i) { return object(engine.display.children(splashContent())[i]); }
};

TEST_F(Splash, LaunchShowsTheLogoUnderTheSplashsOwnFilter) {
    EXPECT_EQ(engine.scenes.current(), "splashScreen");
    std::vector<vx::FilterInstance> filters = engine.display.filters();
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].content, splashContent());
    EXPECT_EQ(object(filters[0].effect).name, "splashEffect");
    EXPECT_EQ(game->initialisedModules(), std::vector<std::string>{"data"}) << "no root group yet";

    // Must stop the test on a wrong count, since the code below indexes up to child 8.
    ASSERT_EQ(engine.display.children(splashContent()).size(), 9u);
    const vx::DisplayObject& sun = logo(0);
    EXPECT_EQ(sun.kind, vx::Kind::Circle);
    EXPECT_EQ(sun.radius, 50);
    EXPECT_EQ(sun.x, 160);
    EXPECT_EQ(sun.y, 120);
    ASSERT_TRUE(sun.gradient.has_value());
    EXPECT_EQ(sun.gradient->top, (vx::Color{0.9f, 0.1f, 0, 1}));
    EXPECT_EQ(sun.gradient->bottom, (vx::Color{0.6f, 0.3f, 0.7f, 1}));
    // The columns are y, stroke width and horizontal length.
    const float stripes[][3] = {{135, 2, 340},    {140, 3, 340}, {145, 3, 340}, {110, 2, 340},
                                {120, 2.5f, 340}, {130, 3, 340}, {162, 28, 290}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const vx::DisplayObject& line = logo(1 + i);
        EXPECT_EQ(line.kind, vx::Kind::Line);
        EXPECT_EQ(line.x, 0);
        EXPECT_EQ(line.y, stripes[i][0]);
        EXPECT_EQ(line.lineDx, stripes[i][2]);
        EXPECT_EQ(line.lineDy, 0);
        EXPECT_EQ(line.strokeWidth, stripes[i][1]);
        EXPECT_EQ(line.stroke, (vx::Color{0, 0, 0, 1}));
    }
    const vx::DisplayObject& name = logo(8);
    EXPECT_EQ(name.text, "dravnik");
    EXPECT_EQ(name.font, "gameFont.ttf");
    EXPECT_EQ(name.fontSize, 50);
    EXPECT_EQ(name.x, 160);
    EXPECT_EQ(name.y, 150);
    EXPECT_EQ(name.fill, (vx::Color{0.3f, 0.3f, 0.3f, 1}));
}

TEST_F(Splash, DiscFadesInFromOneSecondToTwo) {
    const vx::DisplayObject& sun = logo(0);
    engine.advanceFrames(59);  // 983 ms
    EXPECT_EQ(sun.alpha, 0);
    engine.advanceFrames(31);  // 1500 ms
    EXPECT_NEAR(sun.alpha, 0.5, 1e-3);
    engine.advanceFrames(30);  // 2000 ms
    EXPECT_EQ(sun.alpha, 1);
    // Ends at frame 270, or 4500 ms, still before the menu takes over, so the reference to the
    // disc remains usable.
    engine.advanceFrames(150);
    EXPECT_EQ(sun.alpha, 1);
}

TEST_F(Splash, MenuFollowsAtFiveSecondsWhateverThePlayerDoes) {
    engine.advanceMs(1000);
    tap(160, 150);
    tap(300, 400);
    pressKey("escape");
    engine.advanceFrames(1);
    pressKey("right");
    engine.advanceFrames(1);
    releaseKey("right");
    // The input helpers may use up frames themselves, so the rest is worked out from the current
    // frame. It ends at frame 299, one short of the switch.
    engine.advanceFrames(300 - 1 - static_cast<int>(engine.frame()));
    EXPECT_EQ(engine.scenes.current(), "splashScreen");
    engine.advanceFrames(1);  // 5000 ms
    EXPECT_EQ(engine.scenes.current(), "menu");
    EXPECT_FALSE(splashContent()) << "nothing of the splash stays, not even its groups";
    std::vector<vx::FilterInstance> filters = engine.display.filters();
    ASSERT_EQ(filters.size(), 1u) << "the splash's filter is gone before the root group's is made";
    EXPECT_EQ(filters[0].content, content());
    EXPECT_TRUE(exists("titel"));
}

}  // namespace
