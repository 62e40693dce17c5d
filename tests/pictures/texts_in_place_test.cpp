// Where the game's texts land in the picture a player sees, CRT bulge and all:
// each text's ink lies inside what it stands on (its sign board, the card's
// bubble, a toast's box, the tower) or inside the window, with clear space
// at every edge. A text's ink, and its board, are found by taking the frame
// twice, the second time with it repainted, so neither the palette nor the
// filter's noise can be taken for ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/runtime/coinCounter.h"
#include "tests/pictures/game_picture.h"

namespace vx {
namespace {

// The pixels of the picture a player sees at the runner's default window.
constexpr int kWindowW = 1080, kWindowH = 1920;
// Clear space between a text's ink and any edge, in pixels of that window
// (about one and a half logical units); the colour fringes are inside it.
constexpr int kClear = 5;

struct PixelBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive; empty while right < left
    bool empty() const { return right < left; }
    void add(int x, int y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
};

void PrintTo(const PixelBox& b, std::ostream* os) {
    *os << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

::testing::AssertionResult liesWithin(const PixelBox& ink, const PixelBox& room, int clear) {
    if (ink.empty()) return ::testing::AssertionFailure() << "no ink";
    if (ink.left - room.left >= clear && room.right - ink.right >= clear && ink.top - room.top >= clear &&
        room.bottom - ink.bottom >= clear)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "ink " << ::testing::PrintToString(ink) << " in room "
                                         << ::testing::PrintToString(room) << ", clear by left " << ink.left - room.left
                                         << ", right " << room.right - ink.right << ", top " << ink.top - room.top
                                         << ", bottom " << room.bottom - ink.bottom;
}

class TextsInPlace : public test::GamePicture {
protected:
    TextsInPlace() : GamePicture(kWindowW, kWindowH) {}

    void SetUp() override {
        GamePicture::SetUp();
        if (IsSkipped()) return;
        engine_.advanceMs(9000);
        ASSERT_EQ(engine_.scenes.current(), "menu");
    }

    // The pixels that change, in the same frame, when `name` is painted in the
    // opposite of its own colour: all of its ink, whatever lies under it.
    PixelBox drawnBox(const std::string& name) {
        DisplayObject* object = named(name);
        if (!object) {
            ADD_FAILURE() << "no " << name << " in " << engine_.scenes.current();
            return {};
        }
        const sdl::Picture as = taker_->take(engine_);
        const Color own = object->fill;
        const bool light = own.r + own.g + own.b > 1.5f;
        object->fill = light ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
        const sdl::Picture repainted = taker_->take(engine_);
        object->fill = own;
        PixelBox box;
        for (int y = 0; y < as.height; ++y)
            for (int x = 0; x < as.width; ++x)
                for (int c = 0; c < 3; ++c)
                    if (std::abs(int(as.at(x, y)[c]) - int(repainted.at(x, y)[c])) > 24) {
                        box.add(x, y);
                        break;
                    }
        return box;
    }

    PixelBox window() const { return {0, 0, engine_.viewport.windowWidth() - 1, engine_.viewport.windowHeight() - 1}; }
};

#ifdef VX_GAME_COMMAND
// The frames measured here are the runner's: after the same launch and time,
// its `picture` command writes the same picture.
TEST_F(TextsInPlace, TheRunnersPictureIsTheFrameMeasured) {
    gametest::TempDir runnerDocs;
    const std::string docs = runnerDocs.path.string(), script = docs + "/menu.script", picture = docs + "/menu.png";
    std::ofstream(script) << "wait 9000\npicture " << picture << "\n";
    const std::string command =
        std::string(VX_GAME_COMMAND) + " --headless --script " + script + " --docs " + docs + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const test::PictureDiff diff = test::comparePictures(sdl::loadPng(picture), taker_->take(engine_));
    EXPECT_TRUE(diff.sameSize);
    EXPECT_LT(diff.meanAbs, 0.5);
}
#endif

TEST_F(TextsInPlace, TheMenusSignsHoldTheirTexts) {
    struct Sign {
        const char* text;
        const char* board;
    };
    for (const Sign s : {Sign{"descendText2", "descendTextBoard2"}, Sign{"climbText", "climbTextBoard"},
                         Sign{"descendText", "descendTextBoard"}})
        EXPECT_TRUE(liesWithin(drawnBox(s.text), drawnBox(s.board), kClear)) << s.text << " on " << s.board;
}

TEST_F(TextsInPlace, TheTapToPlayCardHoldsItsText) {
    walkIntoTheClimbGate();
    EXPECT_TRUE(liesWithin(drawnBox("text1"), drawnBox("bubble"), kClear));
}

// The top bar stands in the margin above the screen: whole at every shape the
// window can take, from a tall phone to a wide desktop window.
TEST_F(TextsInPlace, TheTopBarShowsWholeAtEveryWindowShape) {
    walkIntoTheClimbGate();
    engine_.input.queueTouch(TouchPhase::Began, 1, 160, 240);  // the card goes
    engine_.input.queueTouch(TouchPhase::Ended, 1, 160, 240);
    engine_.advanceMs(500);
    struct Shape {
        int width, height;
    };
    for (const Shape s :
         {Shape{kWindowW, kWindowH}, Shape{900, 2000}, Shape{960, 1440}, Shape{1200, 1200}, Shape{1920, 1080}}) {
        engine_.viewport.setWindowSize(s.width, s.height);
        for (const char* text : {"FloorText", "quit", "lifeCounter"})
            EXPECT_TRUE(liesWithin(drawnBox(text), window(), kClear)) << text << " at " << s.width << " x " << s.height;
    }
}

TEST_F(TextsInPlace, TheToastsBelowTheScreenShowWholeInTheirBoxes) {
    walkIntoTheClimbGate();
    struct Toast {
        void (game::CoinCounter::*show)(int);
        const char* text;
        const char* box;
    };
    for (const Toast t : {Toast{&game::CoinCounter::loadCoins, "coinCounter", "box1"},
                          Toast{&game::CoinCounter::extraLife, "coinCounterLife", "box2"}}) {
        (game_->coinCounter().*t.show)(1);
        engine_.advanceMs(1500);  // at rest at y 510
        const PixelBox box = drawnBox(t.box);
        EXPECT_TRUE(liesWithin(drawnBox(t.text), box, kClear)) << t.text;
        EXPECT_TRUE(liesWithin(box, window(), kClear)) << t.box;
        engine_.advanceMs(3000);  // gone again
    }
}

TEST_F(TextsInPlace, TheInfoScreensTextsShowWhole) {
    engine_.scenes.gotoScene("info");
    engine_.advanceMs(3000);
    ASSERT_EQ(engine_.scenes.current(), "info");
    for (const char* text : {"GameText", "GameText2", "titel2", "GameText3", "BackMenu", "privatText"})
        EXPECT_TRUE(liesWithin(drawnBox(text), window(), kClear)) << text;
}

// The closing words rise into the tower: where they come to rest they stand
// between its walls.
TEST_F(TextsInPlace, TheFinaleTextsStandBetweenTheTowersWalls) {
    struct Finale {
        const char* scene;
        std::vector<std::pair<const char*, float>> restingY;
    };
    for (const Finale& f : {Finale{"Levels.Level49", {{"textP1", 200}, {"textP2", 280}}},
                            Finale{"LevelDec.Level23Dec", {{"textP1", 200}}}}) {
        engine_.scenes.gotoScene(f.scene);
        engine_.advanceMs(2500);
        ASSERT_EQ(engine_.scenes.current(), f.scene);
        for (const auto& [text, y] : f.restingY) {
            DisplayObject* object = named(text);
            ASSERT_NE(object, nullptr) << text;
            object->y = y;
        }
        engine_.advanceFrames(1);
        const PixelBox left = drawnBox("wallLeft"), right = drawnBox("wallRight");
        const PixelBox between{left.right, 0, right.left, kWindowH - 1};
        for (const auto& [text, y] : f.restingY)
            EXPECT_TRUE(liesWithin(drawnBox(text), between, kClear)) << f.scene << " " << text;
    }
}

}  // namespace
}  // namespace vx
