// A launched game over a temporary documents folder and a picture taker at a
// chosen window size (or a clean skip without GL): what the tests that look at
// the game's own frames start from.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "tests/game/runtime/game_fixture.h"
#include "tests/pictures/picture_env.h"

namespace vx::test {

class GamePicture : public ::testing::Test {
protected:
    GamePicture(int windowW, int windowH) : windowW_(windowW), windowH_(windowH) {}

    void SetUp() override {
        taker_ = makeTaker(reason_);
        if (!taker_) GTEST_SKIP() << reason_;
        engine_.storage.setDocumentsDir(docs_.path);
        engine_.viewport.setWindowSize(windowW_, windowH_);
        game_ = gametest::wiredGame(engine_, game::Settings{});
        game_->launch();
    }
    void TearDown() override { game_.reset(); }

    // The topmost drawn object of that name: one an earlier scene left lies under this one's.
    DisplayObject* named(const std::string& name) {
        const auto& children = engine_.display.children(game_->groupInserting().content());
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (engine_.display.get(*it)->name == name) return engine_.display.get(*it);
        return nullptr;
    }

    // From the menu into Floor 1, whose tap-to-play card has come in.
    void walkIntoTheClimbGate() {
        ASSERT_EQ(engine_.scenes.current(), "menu");
        engine_.input.queueKey(true, "right");
        for (int frame = 0; frame < 600 && engine_.scenes.current() != "ClimbStart"; ++frame) engine_.advanceFrames(1);
        engine_.input.queueKey(false, "right");
        ASSERT_EQ(engine_.scenes.current(), "ClimbStart");
        engine_.advanceMs(1000);
    }

    const int windowW_, windowH_;
    std::string reason_;
    std::unique_ptr<sdl::PictureTaker> taker_;
    gametest::TempDir docs_;
    Engine engine_;
    std::unique_ptr<game::Game> game_;
};

}  // namespace vx::test
