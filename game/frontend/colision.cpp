/*
 * Turns contacts with the frame's ground and side walls into a fixed upward velocity for the
 * square, 240 from the ground and 200 from a wall.
 */
#include "game/frontend/colision.h"

#include "game/runtime/Game.h"
#include "game/frontend/MenuLevel.h"
#include "game/runtime/player.h"

namespace game {

namespace {

constexpr float kBounceVy = -240, kWalljumpVy = -200;

// Both components are set, so sideways speed is lost and the throw is the same however fast the
// square arrives. A contact without a square does nothing.
void throwSquare(Game& game, float vy) {
    if (game.engine.display.exists(game.state.player)) game.engine.physics.setLinearVelocity(game.state.player, 0, vy);
}

}  // namespace

Colision::Colision(Game& game) : game_(game) { game_.player(); }

void Colision::AddListeners(const TowerFrame& frame) {
    vx::Physics& physics = game_.engine.physics;
    Game& game = game_;
    physics.onCollision(frame.ground, [&game](const vx::CollisionEvent& e) { CollisionGround(game, e); });
    for (vx::ObjectId wall : {frame.wallLeft, frame.wallRight})
        physics.onCollision(wall, [&game](const vx::CollisionEvent& e) { CollisionWalls(game, e); });
}

void Colision::CollisionGround(Game& game, const vx::CollisionEvent&) { throwSquare(game, kBounceVy); }
void Colision::CollisionWalls(Game& game, const vx::CollisionEvent&) { throwSquare(game, kWalljumpVy); }

}  // namespace game
