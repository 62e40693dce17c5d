/*
 * Keeps one table row per sound and turns each play operation into a request() with its row.
 * request() reads the choice held in the game's state, which start() fills from disk and
 * saveSoundChoice() changes, so a new choice takes effect at the next request. The music rows and
 * the fade table share channel numbers and must be changed together.
 */
#include "game/runtime/soundHandler.h"

#include "engine/log.h"
#include "game/runtime/game.h"
#include "game/runtime/saved_value.h"

namespace game {

struct Sound {
    const char* file;
    int channel;
    float volume;
    int loops;  // extra plays after the first; vx::Audio::kForever for music
    double fadeInMs;
};

namespace {
constexpr int kForever = vx::Audio::kForever;
constexpr Sound kCoin{"gateSounds.wav", 18, 0.75f, 0, 0};
constexpr Sound kButton{"ButtonPress.wav", 17, 0.75f, 0, 0};
constexpr Sound kDead{"dedSounds.wav", 22, 1.0f, 0, 0};
// Two extra plays: the gate sounds three times for one request.
constexpr Sound kGate{"gateSound.wav", 20, 0.75f, 2, 0};
constexpr Sound kMenuMusic{"MenuSong.mp3", 1, 0.5f, kForever, 3000};
constexpr Sound kSecondMusic{"second.mp3", 4, 0.4f, kForever, 3000};
constexpr Sound kThirdMusic{"stage3.mp3", 5, 0.5f, kForever, 3000};
constexpr Sound kFourthMusic{"Stage4.mp3", 6, 0.5f, kForever, 3000};
constexpr Sound kFifthMusic{"stage5.mp3", 7, 0.5f, kForever, 3000};
constexpr Sound kSixthMusic{"stage6.mp3", 8, 0.6f, kForever, 3000};
constexpr Sound kSeventhMusic{"redLevel.mp3", 10, 0.6f, kForever, 3000};
constexpr Sound kEndingMusic{"Ending.mp3", 16, 0.7f, kForever, 3000};

struct Fade {
    int channel;
    double ms;
};
// The channels of the music rows above; a track put on any other channel would play on through
// fadeAll() until it is listed here.
constexpr Fade kMusicFades[] = {{1, 1000}, {4, 1000}, {5, 1000},  {6, 1000},
                                {7, 1000}, {8, 1000}, {10, 1000}, {16, 500}};
constexpr double kStartDelayMs = 10;
}  // namespace

void SoundHandler::start() {
    // loadSavedValue() leaves the value alone when the file is missing, so without this reset an
    // earlier choice would survive.
    game_.state.soundChoice.reset();
    loadSavedValue(game_.engine.storage, savedFiles::soundChoice, game_.state.soundChoice);
}

void SoundHandler::request(const Sound& sound, int loops) {
    vx::Audio& audio = game_.engine.audio;
    if (game_.state.soundChoice == 2) {
        audio.stopAll();
        return;
    }
    audio.setVolume(sound.channel, sound.volume);
    // The lambda runs after this call has returned, so it holds copies of the sound and the loop
    // count; only the engine's audio is held by reference.
    game_.engine.timers.after(kStartDelayMs,
                              [&audio, sound, loops] { audio.play(sound.channel, sound.file, loops, sound.fadeInMs); });
}

void SoundHandler::request(const Sound& sound) { request(sound, sound.loops); }

void SoundHandler::playCoinSound() { request(kCoin); }
void SoundHandler::buttonPress() { request(kButton, game_.state.soundChoice == 1 ? 1 : 0); }
void SoundHandler::Dead() { request(kDead); }
void SoundHandler::Gate() { request(kGate); }
void SoundHandler::playMenuMusic() { request(kMenuMusic); }
void SoundHandler::playSecondMusic() { request(kSecondMusic); }
void SoundHandler::playThirdMusic() { request(kThirdMusic); }
void SoundHandler::playFourthMusic() { request(kFourthMusic); }
void SoundHandler::playFifthMusic() { request(kFifthMusic); }
void SoundHandler::playSixthMusic() { request(kSixthMusic); }
void SoundHandler::playSeventhMusic() { request(kSeventhMusic); }
void SoundHandler::playEndingMusic() { request(kEndingMusic); }

void SoundHandler::fadeAll() {
    for (const Fade& fade : kMusicFades) game_.engine.audio.fadeOut(fade.channel, fade.ms);
}

void SoundHandler::stopAll() { game_.engine.audio.stopAll(); }

void SoundHandler::saveSoundChoice(int v) {
    // The same two values the saved file accepts; any other number there would read back as not
    // set.
    if (v != 1 && v != 2) {
        vx::LogStream(vx::unprefixed("soundHandler"))
            << "saveSoundChoice: " << v << " is neither 1 (on) nor 2 (off); ignored";
        return;
    }
    // Set before the save, so the choice holds for this run even if the file cannot be written.
    game_.state.soundChoice = v;
    saveSavedValue(game_.engine.storage, savedFiles::soundChoice, v);
}

}  // namespace game
