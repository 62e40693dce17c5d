// The menu's bounce listeners: the ground throws the square up, the side walls
// give it the smaller walljump. They act on every contact event, beginning and
// end alike, and only while the square exists.
#pragma once
#include "engine/physics.h"

namespace game {

class Game;
struct TowerFrame;

class Colision {
public:
    explicit Colision(Game& game);  // brings in the player module (and the sound and the root group)

    // The frame's ground, wallLeft and wallRight must exist; the roof gets none.
    void AddListeners(const TowerFrame& frame);

    // The handlers reach the square through the game, not through this module,
    // so they stay safe for as long as the objects they are attached to.
    static void CollisionGround(Game& game, const vx::CollisionEvent& event);
    static void CollisionWalls(Game& game, const vx::CollisionEvent& event);

private:
    Game& game_;
};

}  // namespace game
