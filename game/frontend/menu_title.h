// The game's title with its shadow, and the title bob: every 1080 ms the
// title drops and comes back up, 500 ms each way. The info screen shows the
// same title and bobs a second one the same way.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

class Game;

inline constexpr const char* kTitleText = "  Vexabit \n        Climb";

struct Title {
    vx::ObjectId titelSkugga, titel;
};

// The shadow, then the title over it, 2 units left of and 4 above the shadow.
Title drawTitle(Game& game, const std::string& text = kTitleText);
void removeTitle(Game& game, Title& title);

struct BobPart {
    vx::ObjectId object;
    float restY, droppedY;
};

class TitleBob {
public:
    // Starts the bob's repeating timer; the first bob comes one period from now.
    static std::unique_ptr<TitleBob> start(vx::Engine& engine, std::vector<BobPart> parts);
    static std::vector<BobPart> partsOf(const Title& title);

    void titelMove();      // the way down; starts the way back
    void titelMoveBack();  // the way up
    // Cancels the repeating timer and a pending way back.
    void stop();

private:
    TitleBob(vx::Engine& engine, std::vector<BobPart> parts) : engine_(engine), parts_(std::move(parts)) {}
    void tweenTo(float BobPart::*y);

    vx::Engine& engine_;
    std::vector<BobPart> parts_;
    vx::Subscription titelMoveTimer_, timer2_;
};

}  // namespace game
