// All of the game's audio: one play operation per sound effect and music
// track, each on its own channel, all under the sound choice (not set or 1:
// play, 10 ms later; 2: stop all audio instead).
#pragma once

namespace game {

class Game;
struct Sound;

class SoundHandler {
public:
    explicit SoundHandler(Game& game) : game_(game) {}  // built with the game, touching nothing: start() begins it

    void playCoinSound();
    void buttonPress();  // twice in a row once the choice has been set to 1
    void Dead();
    void Gate();
    void playMenuMusic();
    void playSecondMusic();
    void playThirdMusic();
    void playFourthMusic();
    void playFifthMusic();
    void playSixthMusic();
    void playSeventhMusic();
    void playEndingMusic();

    void fadeAll();  // every music channel fades out and stops; effects play on
    void stopAll();
    void saveSoundChoice(int v);  // 1 on, 2 off

private:
    friend class Game;
    void start();  // by the game only, once: reads "soundChoice.json"
    void request(const Sound& sound, int loops);
    void request(const Sound& sound);
    Game& game_;
};

}  // namespace game
