// The game's own frames through the CRT filter, against golden pictures: the
// splash half-way through its timeline, the menu at rest after a first launch,
// Floor 1's tap-to-play card, and "Floor 42" with its sign, whose glyph comes
// from the fallback font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "game/floors/floor_table.h"
#include "game/floors/level_scene.h"
#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "tests/pictures/game_picture.h"

namespace vx {
namespace {

class GameGoldenPicture : public test::GamePicture {
protected:
    GameGoldenPicture() : GamePicture(180, 320) {}
};

TEST_F(GameGoldenPicture, SplashAt2500Ms) {
    engine_.advanceMs(2500);
    ASSERT_EQ(engine_.scenes.current(), "splashScreen");
    EXPECT_TRUE(test::matchesGolden(taker_->take(engine_), "game-splash-2500ms"));
}

TEST_F(GameGoldenPicture, MenuAtRest) {
    engine_.advanceMs(9000);
    ASSERT_EQ(engine_.scenes.current(), "menu");
    EXPECT_TRUE(test::matchesGolden(taker_->take(engine_), "game-menu-at-rest"));
}

// Every line of the tap-to-play card lies on its bubble, the last one too.
TEST_F(GameGoldenPicture, FloorOnesTapToPlayCard) {
    engine_.advanceMs(9000);
    ASSERT_EQ(engine_.scenes.current(), "menu");
    walkIntoTheClimbGate();
    EXPECT_TRUE(test::matchesGolden(taker_->take(engine_), "game-floor1-card"));
}

// Entered as its dispatcher would, once the menu has been; the palette has
// come in and the white reveal is gone.
TEST_F(GameGoldenPicture, FloorFortyTwoShowsItsSign) {
    engine_.advanceMs(9000);
    if (!engine_.scenes.isDefined("Levels.Level41")) game::defineLevelScene(*game_, game::Level41Record());
    engine_.scenes.gotoScene("Levels.Level41");
    engine_.advanceMs(2500);
    ASSERT_EQ(engine_.scenes.current(), "Levels.Level41");
    const sdl::Picture withSign = taker_->take(engine_);
    EXPECT_TRUE(test::matchesGolden(withSign, "game-floor42-sign"));

    // The next frame without the sign differs where it stands, (82, 78): the glyph drew.
    vx::DisplayObject* sign = named("Texten2");
    ASSERT_NE(sign, nullptr);
    sign->visible = false;
    engine_.advanceFrames(1);
    const sdl::Picture without = taker_->take(engine_);
    ASSERT_EQ(without.width, withSign.width);
    const float scale = std::min(withSign.width / 320.f, withSign.height / 480.f);
    const int cx = int(82 * scale), cy = int((withSign.height - 480 * scale) / 2 + 78 * scale);
    int changed = 0;
    for (int y = cy - 12; y <= cy + 12; ++y)
        for (int x = cx - 12; x <= cx + 12; ++x)
            for (int channel = 0; channel < 3; ++channel)
                if (std::abs(int(withSign.at(x, y)[channel]) - int(without.at(x, y)[channel])) > 30) {
                    ++changed;
                    break;
                }
    EXPECT_GT(changed, 20) << "pixels the sign's glyph changes";
}

}  // namespace
}  // namespace vx
