// The climb-complete flag (Climbdone): 1 once the Top Floor's finale button
// has been touched; the menu reads it to open the Descend gate.
#pragma once

namespace game {

class Game;

class ClimbDone {
public:
    explicit ClimbDone(Game& game) : game_(game) {}  // built with the game, touching nothing: start() begins it

    void done();  // sets the flag and saves it
    void load();

private:
    friend class Game;
    void start();  // by the game only, once: not set; reads no file
    Game& game_;
};

}  // namespace game
