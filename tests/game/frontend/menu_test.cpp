/*
 * Drives the menu scene through a simulated engine and checks what it builds, how it animates and
 * what it saves. A test first prepares save files or the random seed if it needs them, because
 * showMenu reads them while it builds the scene. It then steps the engine by frames or
 * milliseconds and looks objects, bodies and files up by name. Time moves only through those
 * steps, so positions and colours can be checked at exact moments.
 */
#include "game/frontend/menu.h"

#include "game/frontend/MenuLevel.h"
#include "game/rooms/menu_parts.h"
#include "tests/game/frontend/menu_fixture.h"

namespace {

using Menu = gametest::MenuTest;
using game::kGrey;

// One frame at 60 frames per second, about 16.67 ms; subtracting it from a moment gives the last
// frame before that moment.
constexpr double kFrameMs = 1000.0 / 60;

// Walks the expected names from back to front and demands a growing index. Other objects may sit
// between two names, since the indices need not be consecutive.
TEST_F(Menu, BuildsEverythingInItsDrawingOrder) {
    showMenu();
    const char* order[] = {"BackGround",
                           "wallLeft",
                           "roof",
                           "wallRight",
                           "ground",
                           "player",
                           "noteE",
                           "noteE12",
                           "noteE1",
                           "noteCrossE6",
                           "titelSkugga",
                           "titel",
                           "MoreLifeTexten2",
                           "circleShow",
                           "circleShow2",
                           "clapper1",
                           "clapper8",
                           "infoTexten2",
                           "climbTextBoard",
                           "climbTextPart",
                           "climbText",
                           "gate",
                           "gate2",
                           "gate3",
                           "descendTextBoard",
                           "descendTextPart",
                           "descendText",
                           "descendTextBoard2",
                           "descendTextPart2",
                           "descendText2",
                           "gate4",
                           "gate5",
                           "gate6",
                           "whiteReveal"};
    int previous = -1;
    for (const char* name : order) {
        int index = drawIndex(name);
        EXPECT_GT(index, previous) << name;
        previous = index;
    }
    // After the loop previous holds the index of whiteReveal, so comparing it with the last
    // child's index proves that nothing is drawn above it.
    EXPECT_EQ(previous, static_cast<int>(engine.display.children(content()).size()) - 1) << "the reveal is on top";

    std::vector<std::string> stage;
    // Objects placed directly on the stage, outside any group, must match the list below exactly
    // and in order. They have to be hidden or have a fill with zero alpha.
    for (vx::ObjectId id : engine.display.children(engine.display.stage())) {
        const vx::DisplayObject& o = object(id);
        if (o.kind != vx::Kind::Group) stage.push_back(o.name);
        EXPECT_TRUE(o.kind == vx::Kind::Group || !o.visible || o.fill.a == 0) << o.name << " must not be seen";
    }
    EXPECT_EQ(stage, (std::vector<std::string>{"buttonRights", "buttonLefts", "soundSwitch", "soundSwitch2",
                                               "clapperTouch", "infoTexten"}));
}

TEST_F(Menu, SignsAndGatesStandWhereTheRoomNeedsThem) {
    showMenu();
    struct Case {
        const char* name;
        vx::Kind kind;
        float w, h, x, y;
        std::optional<vx::Color> fill;  // none: white
    };
    // Width and height are 0 in the text rows because they are compared for rectangles alone. The
    // last three gates are listed 300 units lower than where they stand once the climb is
    // complete: gate4 is at 770 here and at 470 then.
    const Case cases[] = {
        {"climbTextBoard", vx::Kind::Rect, 70, 15, 260, 420, std::nullopt},
        {"climbTextPart", vx::Kind::Rect, 10, 3, 300, 420, kGrey},
        {"climbText", vx::Kind::Text, 0, 0, 260, 420, kGrey},
        {"gate", vx::Kind::Rect, 10, 40, 270, 470, kGrey},
        {"gate2", vx::Kind::Rect, 10, 40, 250, 470, kGrey},
        {"gate3", vx::Kind::Rect, 40, 10, 260, 460, kGrey},
        {"descendTextBoard", vx::Kind::Rect, 70, 15, 60, 420, std::nullopt},
        {"descendTextPart", vx::Kind::Rect, 10, 3, 20, 420, kGrey},
        {"descendText", vx::Kind::Text, 0, 0, 60, 420, kGrey},
        {"descendTextBoard2", vx::Kind::Rect, 55, 42, 58, 457, std::nullopt},
        {"descendTextPart2", vx::Kind::Rect, 3, 11.5f, 58, 485, kGrey},
        {"descendText2", vx::Kind::Text, 0, 0, 60, 460, kGrey},
        {"gate4", vx::Kind::Rect, 10, 40, 70, 770, kGrey},
        {"gate5", vx::Kind::Rect, 10, 40, 50, 770, kGrey},
        {"gate6", vx::Kind::Rect, 40, 10, 60, 760, kGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vx::DisplayObject& o = named(c.name);
        EXPECT_EQ(o.kind, c.kind);
        EXPECT_EQ(o.x, c.x);
        EXPECT_EQ(o.y, c.y);
        EXPECT_EQ(o.fill, c.fill.value_or(vx::Color{}));
        if (c.kind == vx::Kind::Rect) {
            EXPECT_EQ(o.width, c.w);
            EXPECT_EQ(o.height, c.h);
        }
    }
    EXPECT_EQ(named("climbText").text, "Climb");
    EXPECT_EQ(named("descendText").text, "Descend");
    EXPECT_EQ(named("descendText2").text, "Complete \n climb to\n unlock ");
    EXPECT_EQ(named("descendText2").fontSize, 12);
    EXPECT_EQ(named("climbText").font, "vornelfont.ttf");
    // The first three gates share one body label, while the last three carry a label each, so code
    // that goes by myName can tell the latter apart.
    const std::pair<const char*, const char*> labels[] = {{"gate", "gate"},   {"gate2", "gate"},  {"gate3", "gate"},
                                                          {"gate4", "gate4"}, {"gate5", "gate5"}, {"gate6", "gate6"}};
    for (auto [part, label] : labels) {
        const vx::BodyDef* body = engine.physics.bodyDef(allNamed(part)[0]);
        // Has to stop the test, since the lines below dereference the body.
        ASSERT_NE(body, nullptr) << part;
        EXPECT_EQ(body->type, vx::BodyType::Kinematic);
        EXPECT_TRUE(body->sensor);
        EXPECT_EQ(body->myName, label);
    }
}

TEST_F(Menu, WhiteRevealCollapsesAboutY250AndIsGoneAfter1000Ms) {
    showMenu();
    vx::DisplayObject& reveal = named("whiteReveal");
    EXPECT_EQ(reveal.width, 1000);
    EXPECT_EQ(reveal.y, 250);
    EXPECT_EQ(reveal.fill, vx::Color{});
    engine.advanceMs(500);
    EXPECT_NEAR(named("whiteReveal").yScale, 0.5, 0.02);
    engine.advanceMs(500);
    EXPECT_FALSE(exists("whiteReveal"));
}

// No save file is written before showMenu, so the values checked here are the ones the menu itself
// stores. The files about a finished climb must not appear, and gate4 stays at its low position.
TEST_F(Menu, FirstLaunchStartsANewRunAndKeepsTheDescendGateLocked) {
    showMenu();
    EXPECT_EQ(readFile("firstPlay.json"), "22");
    EXPECT_EQ(readFile("UnlockedLevels.json"), "0");
    EXPECT_EQ(readFile("numberOfCoins.json"), "0");
    EXPECT_EQ(readFile("numberOfLifes.json"), "5");
    EXPECT_EQ(state().numberOfLifes, 5);
    EXPECT_FALSE(fileExists("UnlockedLevelsDec.json"));
    EXPECT_FALSE(fileExists("Climbdone.json"));
    EXPECT_TRUE(exists("descendTextBoard2"));
    EXPECT_EQ(named("gate4").y, 770);
}

// The "[]" in firstPlay.json is what starts the new run, not the spent lives: with "22" there, a
// life count of 0 is raised to 1 instead of 5. Levels and coins begin at non-zero values so that
// their reset shows, while the other four files must come through unchanged.
TEST_F(Menu, GameOverMarkerStartsANewRunThatKeepsTheCompletedClimb) {
    writeFile("firstPlay.json", "[]");
    writeFile("UnlockedLevels.json", "17");
    writeFile("numberOfLifes.json", "0");
    writeFile("numberOfCoins.json", "6");
    writeFile("Climbdone.json", "1");
    writeFile("UnlockedLevelsDec.json", "4");
    writeFile("coinCheck.json", "1");
    writeFile("soundChoice.json", "1");
    showMenu();
    EXPECT_EQ(readFile("firstPlay.json"), "22");
    EXPECT_EQ(readFile("UnlockedLevels.json"), "0");
    EXPECT_EQ(readFile("numberOfLifes.json"), "5");
    EXPECT_EQ(readFile("numberOfCoins.json"), "0");
    EXPECT_EQ(readFile("Climbdone.json"), "1");
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "4");
    EXPECT_EQ(readFile("coinCheck.json"), "1");
    EXPECT_EQ(readFile("soundChoice.json"), "1");
    EXPECT_FALSE(exists("descendTextBoard2")) << "the climb is complete: no lock sign";
    EXPECT_EQ(named("gate4").y, 470);
    EXPECT_EQ(named("gate5").y, 470);
    EXPECT_EQ(named("gate6").y, 460);
}

// Both fields are raw file contents rather than numbers, which lets a case hold "[]" as well.
struct LivesCase {
    const char* lives;
    const char* saved;
};
// googletest finds this function through the namespace of LivesCase, so the two must stay in the
// same one.
void PrintTo(const LivesCase& c, std::ostream* os) { *os << "lives " << c.lives << " saved as " << c.saved; }
class MenuRunInProgress : public gametest::MenuTest, public testing::WithParamInterface<LivesCase> {};

// With "22" in firstPlay.json the run goes on and levels and coins are kept. Lives below 1 are
// saved as 1, so "-3" becomes "1" while "4" stays "4".
TEST_P(MenuRunInProgress, KeepsItsValuesAndRaisesSpentLivesToOne) {
    writeFile("firstPlay.json", "22");
    writeFile("UnlockedLevels.json", "12");
    writeFile("numberOfCoins.json", "3");
    writeFile("numberOfLifes.json", GetParam().lives);
    showMenu();
    EXPECT_EQ(readFile("numberOfLifes.json"), GetParam().saved);
    EXPECT_EQ(readFile("UnlockedLevels.json"), "12");
    EXPECT_EQ(state().UnlockedLevels, 12);
    EXPECT_EQ(readFile("numberOfCoins.json"), "3") << "read and saved again";
    EXPECT_EQ(state().numberOfCoins, 3);
    EXPECT_EQ(readFile("firstPlay.json"), "22");
}

// Covers zero, a negative count, the boundary 1, a count above it and a file that holds no number.
INSTANTIATE_TEST_SUITE_P(Lives, MenuRunInProgress,
                         testing::Values(LivesCase{"0", "1"}, LivesCase{"-3", "1"}, LivesCase{"1", "1"},
                                         LivesCase{"4", "4"}, LivesCase{"[]", "1"}),
                         gametest::NamedAsPrinted{});

// Leaves for the info screen and comes back, then checks that the second visit set up everything
// itself. A single BackGround shows that nothing of the first visit was left behind.
TEST_F(Menu, EveryVisitLoadsTheModuleAnewWithNormalGravity) {
    showMenu();
    tap(295, 12);  // the info button
    engine.advanceMs(300);
    ASSERT_EQ(engine.scenes.current(), "info");
    // Differs from the menu's own gravity of 20, so a second visit that failed to set it would be
    // noticed.
    engine.physics.setGravity(0, -30);
    tap(300, -20);  // the info screen's "X"
    ASSERT_EQ(engine.scenes.current(), "menu");
    EXPECT_EQ(engine.physics.gravity(), (vx::Vec2{0, 20}));
    EXPECT_TRUE(engine.physics.started());
    EXPECT_EQ(allNamed("BackGround").size(), 1u);
}

TEST_F(Menu, SquareFallsOntoTheGroundAndBouncesInsideTheRoom) {
    showMenu();
    EXPECT_EQ(named("player").x, 158);
    EXPECT_EQ(named("player").y, 390);
    // y grows downwards, so the lowest point is the largest y. The start value of 1000 makes the
    // final check fail if the square never gets below 480.
    float lowest = 0, highestAfterBounce = 1000;
    for (int frame = 0; frame < 240; ++frame) {
        engine.advanceFrames(1);
        float y = named("player").y;
        lowest = std::max(lowest, y);
        // Heights count once the square has been near the ground; otherwise its starting height of
        // 390 would pass for a bounce.
        if (lowest > 480) highestAfterBounce = std::min(highestAfterBounce, y);
    }
    EXPECT_GT(lowest, 478) << "falls onto the ground, whose top is at 490";
    EXPECT_LE(lowest, 487);
    EXPECT_LT(highestAfterBounce, 450) << "thrown up again";
    EXPECT_EQ(named("player").x, 158);
}

TEST_F(Menu, RoomCyclesItsPaletteEvery2000MsFromTwoSecondsOn) {
    // Both generators get the same seed, and this one before showMenu, so the twin yields the
    // palette numbers the room is going to draw. A further draw from the engine's generator ahead
    // of the first step would break the match.
    engine.platform.seed(11);
    vx::Platform twin;
    twin.seed(11);
    showMenu();
    engine.advanceMs(2000 - kFrameMs);
    EXPECT_EQ(named("BackGround").fill, kOrangeBackground) << "orange until the first step";
    int first = twin.random(1, 5), second = twin.random(1, 5);
    // Each step's tween is all but done when the next step takes over from it.
    auto near = [](const vx::Color& a, const vx::Color& b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    };
    // Stops one frame before the next step, at about 3983 ms, when the colour has nearly reached
    // the first palette. The second wait ends just before 6000 ms in the same way.
    engine.advanceMs(2000);
    EXPECT_TRUE(near(named("BackGround").fill, game::cyclingPalette(first).background));
    engine.advanceMs(2000);
    EXPECT_TRUE(near(named("wallRight").fill, game::cyclingPalette(second).structure));
}

TEST_F(Menu, TitleBobsEvery1080MsWithItsShadowTwoRightFourBelow) {
    showMenu();
    vx::DisplayObject& title = named("titel");
    vx::DisplayObject& shadow = named("titelSkugga");
    EXPECT_EQ(title.text, "  Vexabit \n        Climb");
    EXPECT_EQ(title.fontSize, 45);
    EXPECT_EQ(title.fill, kGrey);
    EXPECT_EQ(shadow.fill, (vx::Color{0.5f, 0.5f, 0.5f, 0.3f}));
    struct Sample {
        double atMs;
        float titleY;
    };
    // A bob starts at 1080 ms, takes 500 ms down from 80 to 100 and 500 ms back, then rests for 80
    // ms. The next one starts at 2160 ms, which puts the title at 90 again at 2410 ms.
    for (Sample s : {Sample{1000, 80}, Sample{1330, 90}, Sample{1580, 100}, Sample{1830, 90}, Sample{2080, 80},
                     Sample{2160, 80}, Sample{2410, 90}}) {
        engine.advanceMs(s.atMs - engine.timeMs());
        SCOPED_TRACE(s.atMs);
        // At 20 units in 500 ms one frame moves the title about 0.67, which the tolerance just
        // covers.
        EXPECT_NEAR(title.y, s.titleY, 0.7);
        EXPECT_NEAR(shadow.y - title.y, 4, 1e-3);
        EXPECT_EQ(shadow.x - title.x, 2);
    }
}

TEST_F(Menu, TouchHintsPulseFiveTimesThenNeverAgain) {
    showMenu();
    vx::DisplayObject& right = named("circleShow");
    vx::DisplayObject& left = named("circleShow2");
    EXPECT_EQ(right.radius, 20);
    EXPECT_EQ(right.x, 270);
    EXPECT_EQ(left.x, 50);
    EXPECT_EQ(left.y, 225);
    EXPECT_EQ(right.alpha, 0);
    int pulses = 0;
    bool shown = false;
    // Runs for 40 seconds, so that a sixth pulse would have time to show up.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        engine.advanceFrames(1);
        EXPECT_NEAR(right.alpha, left.alpha, 1e-3);
        // Counts the moment alpha rises above 0.69, so a pulse that stays there for several frames
        // is counted once.
        if (!shown && right.alpha > 0.69f) ++pulses;
        shown = right.alpha > 0.69f;
        if (engine.timeMs() < 5000) {
            EXPECT_EQ(right.alpha, 0);
        }
    }
    EXPECT_EQ(pulses, 5);
}

}  // namespace
