// The climb-complete flag (Climbdone): 1 once the Top Floor's finale button
// has been touched; the menu reads it to open the Descend gate.
#pragma once

namespace game {

class Game;

class ClimbDone {
public:
    explicit ClimbDone(Game& game);  // not set; reads no file

    void done();  // sets the flag and saves it
    void load();

private:
    Game& game_;
};

}  // namespace game
