#include "game/runtime/coinCounter.h"

#include <string>

#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "game/runtime/saved_value.h"
#include "game/runtime/soundHandler.h"
#include "game/runtime/toast.h"

namespace game {

namespace {

// The world background colours, by palette index; the extra-life toast of the
// first world uses that world's darker structure green instead.
std::optional<vx::Color> paletteColor(int k) {
    switch (k) {
        case 1: return vx::Color{0.63f, 0.84f, 0.06f};
        case 2: return vx::Color{0.96f, 0.8f, 0.05f};
        case 3: return vx::Color{0.0627f, 0.58f, 0.843f};
        case 4: return vx::Color{0.843f, 0.45f, 0.06f};
        case 5: return vx::Color{0.713f, 0.054f, 0.67f};
        case 6: return vx::Color{0.83f, 0.24f, 0.26f};
        default: return std::nullopt;
    }
}

std::optional<vx::Color> extraLifeColor(int k) {
    return k == 1 ? std::optional<vx::Color>(vx::Color{0.54f, 0.71f, 0.058f}) : paletteColor(k);
}

// While the extra-life toast rises, a diamond toast still on its way is kept
// from showing its text through it.
constexpr double kHideEveryMs = 100;
constexpr int kHideTimes = 20;

}  // namespace

void CoinCounter::start() {
    game_.startSoundHandler();    // the diamond's sound
    game_.startGroupInserting();  // its toasts
    GameState& s = game_.state;
    s.numberOfCoins.reset();
    s.coinCheck.reset();
    loadSavedValue(game_.engine.storage, savedFiles::coinCheck, s.coinCheck);
}

void CoinCounter::zeroCoins() { game_.state.numberOfCoins = 0; }

void CoinCounter::saveCoins() {
    game_.soundHandler().playCoinSound();
    JUSTsaveCoins();
}

void CoinCounter::JUSTsaveCoins() {
    saveSavedValue(game_.engine.storage, savedFiles::numberOfCoins, game_.state.numberOfCoins);
}

void CoinCounter::JustLoadCoins() {
    loadSavedValue(game_.engine.storage, savedFiles::numberOfCoins, game_.state.numberOfCoins);
}

void CoinCounter::loadCoins(int k) {
    GameState& s = game_.state;
    std::string text = "Diamonds:" + std::to_string(countOf(s.numberOfCoins));
    Toast toast =
        showToast(game_.engine, game_.groupInserting().content(), {"box1", "coinCounter", paletteColor(k), text});
    s.box1 = toast.box;
    s.coinCounter = toast.text;
}

void CoinCounter::extraLife(int k) {
    GameState& s = game_.state;
    vx::Display& display = game_.engine.display;
    game_.engine.timers.after(
        kHideEveryMs,
        [&display, diamonds = s.coinCounter] {
            if (vx::DisplayObject* text = display.get(diamonds)) text->alpha = 0;
        },
        kHideTimes);
    Toast toast = showToast(game_.engine, game_.groupInserting().content(),
                            {"box2", "coinCounterLife", extraLifeColor(k), "+5 lifes!"});
    s.box2 = toast.box;
    s.coinCounterLife = toast.text;
}

void CoinCounter::CheckCoinTaken() {
    game_.state.coinCheck = 1;
    saveSavedValue(game_.engine.storage, savedFiles::coinCheck, game_.state.coinCheck);
}

void CoinCounter::CheckCoinReset() {
    game_.state.coinCheck.reset();
    saveSavedValue(game_.engine.storage, savedFiles::coinCheck, game_.state.coinCheck);
}

}  // namespace game
