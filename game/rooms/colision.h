// The rooms' listeners. Both rooms on a tower frame, the menu's and the stage
// room, bounce the square alike: the ground throws it up, the side walls give
// it the smaller walljump, on every contact event, beginning and end alike, and
// only while the square exists. The stage room's own sets: the platforms of
// each stage bounce the square like the ground, and the stage's diamond scores
// 5 once. Here, below the front end and the stage room, so both can hang them.
#pragma once
#include <vector>

#include "engine/physics.h"

namespace game {

class Game;
struct TowerFrame;
struct StageRoom;

class Colision {
public:
    explicit Colision(Game& game);  // brings in the player module (and the sound and the root group)

    // The frame's ground, wallLeft and wallRight; the roof gets none. A part
    // that is missing gets one stderr line.
    void AddListeners(const TowerFrame& frame);

    // The stage room, stage 1 to 15: the stage's platforms get the ground
    // bounce (stage 5's hanging block excepted), after any they had.
    void AddListenersStage(int number, const StageRoom& room);
    // The stage's diamond scores 5 at its first contact, then only hides.
    void AddListenersCoins(const StageRoom& room);
    // Takes the diamond's handler off; the next diamond may score again.
    void removeListenersCoins();
    // Takes off every handler this module hung in the room and on the stage.
    void removeEventListeners();

    // The handlers reach the square through the game, not through this module,
    // so they stay safe for as long as the objects they are attached to.
    static void CollisionGround(Game& game, const vx::CollisionEvent& event);
    static void CollisionWalls(Game& game, const vx::CollisionEvent& event);
    // Throws `enemy` up as the ground throws the square; no stage uses it.
    static void CollisionGroundEnemy(Game& game, const vx::CollisionEvent& event);
    // Sends the square gently down; no stage uses it.
    static void CollisionNegative(Game& game, const vx::CollisionEvent& event);

    // 1 until the current stage's diamond has scored, then 2.
    struct ScoreLatch {
        int value = 1;
    };
    static void CollisionCoin(Game& game, ScoreLatch& latch, const vx::CollisionEvent& event);

private:
    void detachPlatforms();

    Game& game_;
    std::vector<vx::Subscription> roomListeners_, platformListeners_, coinListeners_;
    ScoreLatch scoreLatch_;
};

}  // namespace game
