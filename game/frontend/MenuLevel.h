// The menu's room: the tower frame (a background and four static walls around
// the play field), built orange, and palette cycling over the five cycling
// palettes (worlds.h).
#pragma once
#include <array>

#include "engine/engine.h"
#include "game/floors/tower_frame.h"
#include "game/floors/worlds.h"

namespace game {

class Game;

class MenuLevel {
public:
    explicit MenuLevel(Game& game) : game_(game) {}

    // Needs a started physics world. Draws BackGround, wallLeft, roof, wallRight, ground.
    void CreateLevelBase();
    // One palette-cycling step: a random palette tweened in over 2000 ms, in-cubic.
    void ChangeColors();
    // Removes whatever of the frame is left and clears its handles.
    void destroyAll();

    const TowerFrame& frame() const { return frame_; }

    // The room's physics: started, with the normal gravity of (0, 20) m/s^2.
    static void startPhysics(Game& game);
    // The square at its start in the room, with its body and its controls.
    static void createSquare(Game& game);

private:
    Game& game_;
    TowerFrame frame_;
};

}  // namespace game
