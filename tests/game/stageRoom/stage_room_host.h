// A host for the stage room, which no scene of the game hosts: a fresh game
// with the room built as the room expects (physics running, the room and its
// bounce listeners, the square), stages played in the order a test asks, and
// the room taken down again.
#pragma once
#include <string>
#include <vector>

#include "game/frontend/MenuLevel.h"
#include "game/rooms/colision.h"
#include "game/rooms/menu_parts.h"
#include "game/runtime/player.h"
#include "game/stageRoom/levels.h"
#include "tests/game/frontend/menu_fixture.h"

namespace gametest {

class StageRoomHost {
public:
    static constexpr float kSquareX = 240, kSquareY = 280;  // on the ground, in the middle of the room

    explicit StageRoomHost(game::Game& game) : levels(game), colision(game), game_(game) {}

    void start(bool showScore = true) {
        game::MenuLevel::startPhysics(game_);
        if (showScore) game_.state.pointsText = game::contentText(game_, "pointsText", "score: 0", 160, 20, 15);
        levels.CreateLevelBase();
        colision.AddListeners(levels.room().frame());
        game::Player& player = game_.player();
        player.createPlayer(kSquareX, kSquareY);
        player.createPhysicsObject();
        player.createControlls();
    }

    void playStage(int number) {
        if (stagesPlayed_++ > 0) colision.removeListenersCoins();
        levels.CreateLevelStage(number);
        colision.AddListenersStage(number, levels.room());
        colision.AddListenersCoins(levels.room());
    }

    void end() {
        colision.removeEventListeners();
        colision.removeListenersCoins();
        levels.destroyAll();
        game_.player().removeEventListeners();
    }

    game::Levels levels;
    game::Colision colision;

private:
    game::Game& game_;
    int stagesPlayed_ = 0;
};

class StageRoomTest : public MenuTest {
protected:
    StageRoomHost host{*game};
    const game::StageRoom& room() { return host.levels.room(); }

    vx::DisplayObject& square() { return object(state().player); }
    // The square put at (x, y) at rest, as if it had been there all along.
    void placeSquare(float x, float y) {
        square().x = x, square().y = y;
        engine.physics.setLinearVelocity(state().player, 0, 0);
    }

    static inline const std::vector<std::string> kRoomNames{"BackGround", "wallLeft", "roof",  "wallRight",
                                                            "wall44",     "wall33",   "ground"};
    static inline const std::vector<std::string> kStageNames{"platform1", "platform1U", "platform2", "platform2U",
                                                             "platform3", "platform3U", "platform4", "platform4U",
                                                             "coin1",     "coin2",      "coin3",     "coin4"};
};

}  // namespace gametest
