// The game's own frames through the CRT filter, against golden pictures: the
// splash half-way through its timeline, the menu at rest after a first launch
// and Floor 1's tap-to-play card.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/runtime/Game.h"
#include "tests/pictures/picture_env.h"

namespace vx {
namespace {

class GameGoldenPicture : public ::testing::Test {
protected:
    void SetUp() override {
        taker_ = test::makeTaker(reason_);
        if (!taker_) GTEST_SKIP() << reason_;
        docs_ = std::filesystem::temp_directory_path() /
                ("vx_game_golden_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(docs_);
        std::filesystem::create_directories(docs_);
        engine_.storage.setDocumentsDir(docs_);
        engine_.viewport.setWindowSize(180, 320);
        game_ = std::make_unique<game::Game>(engine_, game::Settings{});
        game_->launch();
    }
    void TearDown() override {
        game_.reset();
        std::filesystem::remove_all(docs_);
    }

    test::GlDriverAllocations driver_;
    std::string reason_;
    std::unique_ptr<sdl::PictureTaker> taker_;
    std::filesystem::path docs_;
    Engine engine_;
    std::unique_ptr<game::Game> game_;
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
    engine_.input.queueKey(true, "right");  // walk into the Climb gate
    for (int frame = 0; frame < 600 && engine_.scenes.current() != "ClimbStart"; ++frame) engine_.advanceFrames(1);
    engine_.input.queueKey(false, "right");
    ASSERT_EQ(engine_.scenes.current(), "ClimbStart");
    engine_.advanceMs(1000);
    EXPECT_TRUE(test::matchesGolden(taker_->take(engine_), "game-floor1-card"));
}

}  // namespace
}  // namespace vx
