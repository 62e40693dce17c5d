// The menu's sound toggle: a note drawn in 5 x 5 squares, struck through while
// sound is off, and two stacked tap areas of which one is active. A tap flips
// the sound and the picture at once and the active area 1000 ms later.
#pragma once
#include <vector>

#include "engine/engine.h"

namespace game {

class Game;

class MenuSoundToggle {
public:
    explicit MenuSoundToggle(Game& game) : game_(game) {}

    // Draws both pictures and the tap areas, then follows the sound choice:
    // the menu music starts, or with sound off all audio stops.
    void build();
    // Both pictures, both tap areas with their handlers.
    void remove();

private:
    void turnOff();
    void turnOn();
    void showPicture(bool muted);
    void activateLater(bool soundOn);  // the swap of the active tap area

    Game& game_;
    std::vector<vx::ObjectId> note_, muted_;  // noteE..., noteE1... and noteCrossE...
    vx::ObjectId soundSwitch_, soundSwitch2_;
    vx::Subscription turnOff_, turnOn_;
};

}  // namespace game
