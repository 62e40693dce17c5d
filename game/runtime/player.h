// The player square, its body and the controls that steer it sideways: two
// invisible touch zones on the display stage, the keys, and the per-frame
// movers. Also the tap-to-play card of the first floor.
#pragma once
#include <optional>

#include "engine/handle.h"
#include "engine/input.h"
#include "engine/subscription.h"

namespace game {

class Game;

class Player {
public:
    explicit Player(Game& game) : game_(game) {}  // built with the game, touching nothing: start() begins it
    ~Player();

    void createPlayer(float x, float y);
    void createPhysicsObject();
    void createControlls();
    void removeEventListeners();      // controls off, square gone
    void JustremoveEventListeners();  // controls off, motion stopped, square kept
    void TextBubbles(int n);          // 16 shows the tap-to-play card, 0 removes it

private:
    friend class Game;
    void start();  // by the game only, once: reads "colorCheck.json"
    void playerMoveRight(std::optional<int> touchId);
    void playerMoveLeft(std::optional<int> touchId);
    void stopRight();
    void stopLeft();
    bool touchControls(const vx::TouchEvent& event);
    bool touchControlsL(const vx::TouchEvent& event);
    void touchEndedAnywhere(const vx::TouchEvent& event);
    bool onKeyEvent(const vx::KeyEvent& event);
    void movePlayer();
    void movePlayer2();
    void takeControlsOff();

    Game& game_;
    // The listeners of the controls currently on; empty while they are off.
    vx::Subscription touchControls_, touchControlsL_, touchEnded_, onKeyEvent_;
    vx::Subscription movePlayer_, movePlayer2_;
    // The touch that started each motion; nullopt for a key or no motion.
    std::optional<int> rightTouch_, leftTouch_;
};

}  // namespace game
