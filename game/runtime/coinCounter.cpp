/*
 * Keeps the diamond count and the diamond-taken flag in the shared state and copies them to and
 * from storage, and raises the two toasts that go with them. Changing the count is left to
 * callers, apart from zeroing it: the save methods write whatever the state holds at that moment.
 * Starting reads the flag but not the count, so JustLoadCoins has to run before a saved count
 * shows up.
 */
#include "game/runtime/coinCounter.h"

#include <string>

#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "game/runtime/saved_value.h"
#include "game/runtime/soundHandler.h"
#include "game/runtime/toast.h"
#include "game/runtime/world_palettes.h"

namespace game {

namespace {

// The toast colours by palette index: each world's background; the extra-life
// toast of the first world uses that world's darker structure green instead.
std::optional<vx::Color> paletteColor(int k) {
    switch (k) {
        case 1: return palettes::green.background;
        case 2: return palettes::yellow.background;
        case 3: return palettes::blue.background;
        case 4: return palettes::orange.background;
        case 5: return palettes::purple.background;
        case 6: return palettes::red.background;
        default: return std::nullopt;
    }
}

std::optional<vx::Color> extraLifeColor(int k) {
    return k == 1 ? std::optional<vx::Color>(palettes::green.structure) : paletteColor(k);
}

// While the extra-life toast rises, a diamond toast still on its way is kept
// from showing its text through it.
constexpr double kHideEveryMs = 100;
// 20 runs 100 ms apart cover the first 2 seconds after the extra-life toast is raised.
constexpr int kHideTimes = 20;

}  // namespace

void CoinCounter::start() {
    // Both modules have to be started before the methods below fetch them, because the getters
    // used there do not start anything.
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
    // A count that is not set shows as "Diamonds:0".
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
    // The flag goes back to not set rather than to 0, and that state is passed on to the save.
    game_.state.coinCheck.reset();
    saveSavedValue(game_.engine.storage, savedFiles::coinCheck, game_.state.coinCheck);
}

}  // namespace game
