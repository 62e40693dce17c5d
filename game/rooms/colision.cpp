#include "game/rooms/colision.h"

#include <string>

#include "engine/log.h"
#include "game/floors/tower_frame.h"
#include "game/rooms/stage_room.h"
#include "game/rooms/stages.h"
#include "game/runtime/feel.h"
#include "game/runtime/game.h"
#include "game/runtime/player.h"
#include "game/runtime/soundHandler.h"

namespace game {

namespace {

constexpr float kNegativeVy = 20;
constexpr int kCoinPoints = 5;

void throwBody(Game& game, vx::ObjectId body, float vy) {
    if (game.engine.display.exists(body)) game.engine.physics.setLinearVelocity(body, 0, vy);
}

void throwSquare(Game& game, float vy) { throwBody(game, game.state.player, vy); }

// One line for a part the listeners cannot be hung on, so nothing is attached to a removed object.
bool present(Game& game, vx::ObjectId object, const char* name) {
    if (game.engine.display.exists(object)) return true;
    vx::LogStream("colision") << "no " << name << " to listen on";
    return false;
}

}  // namespace

Colision::Colision(Game& game) : game_(game) { game_.startPlayer(); }

void Colision::AddListeners(const TowerFrame& frame) {
    vx::Physics& physics = game_.engine.physics;
    Game& game = game_;
    if (present(game, frame.ground, "ground"))
        roomListeners_.push_back(physics.subscribeCollision(
            frame.ground, [&game](const vx::CollisionEvent& e) { CollisionGround(game, e); }));
    for (auto [wall, name] : {std::pair{frame.wallLeft, "wallLeft"}, std::pair{frame.wallRight, "wallRight"}})
        if (present(game, wall, name))
            roomListeners_.push_back(
                physics.subscribeCollision(wall, [&game](const vx::CollisionEvent& e) { CollisionWalls(game, e); }));
}

void Colision::AddListenersStage(int number, const StageRoom& room) {
    if (!isStageNumber(number)) {
        vx::LogStream("colision") << "no stage " << number << " to listen on";
        return;
    }
    detachPlatforms();
    vx::Physics& physics = game_.engine.physics;
    Game& game = game_;
    for (const StagePlatform& p : stage(number).platforms) {
        const vx::ObjectId platform = room.platform[static_cast<std::size_t>(p.slot - 1)];
        if (!p.groundBounce || !game.engine.display.exists(platform)) continue;
        platformListeners_.push_back(
            physics.subscribeCollision(platform, [&game](const vx::CollisionEvent& e) { CollisionGround(game, e); }));
    }
}

void Colision::detachPlatforms() { platformListeners_.clear(); }

void Colision::AddListenersCoins(const StageRoom& room) {
    game_.state.hit = false;
    if (room.activeCoin == 0) return;  // no stage built yet
    const vx::ObjectId coin = room.activeCoinObject();
    if (!present(game_, coin, ("coin" + std::to_string(room.activeCoin)).c_str())) return;
    coinListeners_.push_back(game_.engine.physics.subscribeCollision(
        coin, [this](const vx::CollisionEvent& e) { CollisionCoin(game_, scoreLatch_, e); }));
}

void Colision::removeListenersCoins() {
    scoreLatch_.value = 1;
    coinListeners_.clear();
}

void Colision::removeEventListeners() {
    for (auto* held : {&roomListeners_, &platformListeners_, &coinListeners_}) held->clear();
}

void Colision::CollisionGround(Game& game, const vx::CollisionEvent&) { throwSquare(game, kBounceVy); }
void Colision::CollisionWalls(Game& game, const vx::CollisionEvent&) { throwSquare(game, kWalljumpVy); }
void Colision::CollisionGroundEnemy(Game& game, const vx::CollisionEvent&) {
    throwBody(game, game.state.enemy, kBounceVy);
}
void Colision::CollisionNegative(Game& game, const vx::CollisionEvent&) { throwSquare(game, kNegativeVy); }

// The diamond stays where it is, hidden, with its sensor: later contacts come
// here again and score nothing.
void Colision::CollisionCoin(Game& game, ScoreLatch& latch, const vx::CollisionEvent& event) {
    game.state.hit = true;
    if (latch.value == 1) {
        latch.value = 2;
        game.state.points = countOf(game.state.points) + kCoinPoints;
        if (vx::DisplayObject* text = game.engine.display.get(game.state.pointsText))
            text->text = "score: " + std::to_string(*game.state.points);
        game.soundHandler().playCoinSound();
    }
    if (vx::DisplayObject* coin = game.engine.display.get(event.self)) coin->visible = false;
}

}  // namespace game
