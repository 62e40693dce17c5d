// The menu's signs and gates. A gate is the exit-gate shape of the floors:
// two 10 x 40 posts 20 apart and a 40 x 10 lintel between their tops, all
// kinematic sensors that the square passes through.
#pragma once
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/engine.h"

namespace game {

class Game;

// A sign board with the bar that joins it to the wall, and its text.
struct Sign {
    vx::ObjectId board, part, text;
};
struct SignNames {
    const char *board, *part, *text;
};
Sign drawSign(Game& game, const SignNames& names, float boardX, float partX, const char* text);
// The board over the locked Descend gate, on a post down to the ground.
Sign drawLockSign(Game& game);
void removeSign(Game& game, Sign& sign);

struct GatePartNames {
    const char* name;
    const char* myName;
};

class MenuGate {
public:
    explicit MenuGate(Game& game) : game_(game) {}

    // Two posts (x + 10 and x - 10) and the lintel (y - 10), in that order.
    void draw(const std::array<GatePartNames, 3>& parts, float x, float y);
    // Every contact event of any part calls `touched`.
    void onTouch(std::function<void()> touched);
    void detach();
    void remove();  // with its handler

private:
    Game& game_;
    std::array<vx::ObjectId, 3> parts_;
    std::vector<vx::Subscription> listeners_;
};

// The first contact of the square with a gate: all the room's gates stop
// listening, the exit wipe starts to grow, the gate sound plays and the square
// goes with its controls. Returns the wipe, which the leaving step removes.
vx::ObjectId beginGateExit(Game& game, std::initializer_list<MenuGate*> gates);

}  // namespace game
