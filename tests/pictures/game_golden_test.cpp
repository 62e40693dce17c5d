// The game's own frames through the CRT filter, against golden pictures: the
// splash half-way through its timeline and the menu at rest after a first launch.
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

}  // namespace
}  // namespace vx
