// Climb progress (UnlockedLevels, the climb level to play next) and descend
// progress (UnlockedLevelsDec, the descend levels completed).
#pragma once

namespace game {

class Game;

class Data {
public:
    explicit Data(Game& game) : game_(game) {}  // built with the game, touching nothing: start() begins it

    void loadUnlockedLevel();
    void saveUnlockedLevel();
    void loadUnlockedLevelDec();
    void saveUnlockedLevelDec();
    void loadUnlockedLevelFirstDec();  // descend progress back to 0, saved

private:
    friend class Game;
    void start();  // by the game only, once: both not set; reads no file
    Game& game_;
};

}  // namespace game
