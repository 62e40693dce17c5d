// Climb progress (UnlockedLevels, the climb level to play next) and descend
// progress (UnlockedLevelsDec, the descend levels completed).
#pragma once

namespace game {

class Game;

class Data {
public:
    explicit Data(Game& game);  // both not set; reads no file

    void loadUnlockedLevel();
    void saveUnlockedLevel();
    void loadUnlockedLevelDec();
    void saveUnlockedLevelDec();
    void loadUnlockedLevelFirstDec();  // descend progress back to 0, saved

private:
    Game& game_;
};

}  // namespace game
