// Lives: the count and the lives counter in the top bar, "🖤 :" and the count.
#pragma once

namespace game {

class Game;

class Lifes {
public:
    explicit Lifes(Game& game) : game_(game) {}  // built with the game, touching nothing: start() begins it

    void lifeStart();     // 5 lives, saved
    void DisplayLifes();  // loads the count and draws the counter afresh
    void loadLifes();     // one life less: counter replaced and blinked, saved
    void plus5();         // five lives more: counter replaced and blinked, saved
    void JustLoadLifes();
    void JUSTsaveLifes();

private:
    friend class Game;
    void start();  // by the game only, once: count not set; reads "coinCheck.json"
    void change(int lives);
    void drawCounter();
    Game& game_;
};

}  // namespace game
