// The menu's info button: the visible "i" in the root content group and its
// hidden twin on the display stage, which takes the tap.
#pragma once
#include <functional>

#include "engine/engine.h"

namespace game {

class Game;

class MenuInfoButton {
public:
    explicit MenuInfoButton(Game& game) : game_(game) {}

    void draw();
    void onTap(std::function<void()> handler);
    void remove();  // both objects, and the handler with the twin

private:
    Game& game_;
    vx::ObjectId infoTexten2_, infoTexten_;
    vx::Subscription tap_;
};

}  // namespace game
