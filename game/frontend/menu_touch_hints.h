// The touch hints: two circles over the touch zones that pulse every 5000 ms,
// five times, until the player leaves the menu.
#pragma once
#include "engine/engine.h"

namespace game {

class Game;

class MenuTouchHints {
public:
    explicit MenuTouchHints(Game& game) : game_(game) {}

    void build();  // the circles at rest, and timerShow
    void stop();   // timerShow cancelled, circles removed

private:
    Game& game_;
    vx::ObjectId circleShow_, circleShow2_;
    vx::Subscription timerShow_;
};

}  // namespace game
