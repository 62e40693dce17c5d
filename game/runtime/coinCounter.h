// Diamonds: the count held, the diamond-taken flag, the diamond toast and the
// extra-life toast. Toast colours follow the world's palette index (1 to 6).
#pragma once

namespace game {

class Game;

class CoinCounter {
public:
    explicit CoinCounter(Game& game) : game_(game) {}  // built with the game, touching nothing: start() begins it

    void zeroCoins();
    void saveCoins();  // with the diamond sound
    void JUSTsaveCoins();
    void JustLoadCoins();
    void loadCoins(int k);  // the diamond toast with the count held
    void extraLife(int k);  // the "+5 lifes!" toast
    void CheckCoinTaken();
    void CheckCoinReset();

private:
    friend class Game;
    void start();  // by the game only, once: count not set; reads "coinCheck.json"
    Game& game_;
};

}  // namespace game
