#include "game/runtime/lifes.h"
#include "game/runtime/feel.h"

#include <string>

#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "game/runtime/saved_value.h"
#include "game/runtime/tween_to.h"

namespace game {

namespace {
constexpr double kBlinkMs = 1000;
constexpr float kBlinkAlpha = 0.2f;
}  // namespace

void Lifes::start() {
    game_.startGroupInserting();  // the lives counter sits in the content group
    GameState& s = game_.state;
    s.numberOfLifes.reset();
    s.coinCheck.reset();
    loadSavedValue(game_.engine.storage, savedFiles::coinCheck, s.coinCheck);
}

void Lifes::lifeStart() {
    game_.state.numberOfLifes = 5;
    JUSTsaveLifes();
}

void Lifes::JustLoadLifes() {
    loadSavedValue(game_.engine.storage, savedFiles::numberOfLifes, game_.state.numberOfLifes);
}

void Lifes::JUSTsaveLifes() {
    saveSavedValue(game_.engine.storage, savedFiles::numberOfLifes, game_.state.numberOfLifes);
}

// Replaces the counter an earlier floor left under the new floor's background,
// so counters never pile up over a run.
void Lifes::drawCounter() {
    GameState& s = game_.state;
    vx::Display& display = game_.engine.display;
    display.remove(s.lifeCounter);
    std::string text = "🖤 :" + std::to_string(countOf(s.numberOfLifes));
    s.lifeCounter = display.newText(game_.groupInserting().content(), text, 40, -20, kGameFont, 13);
    vx::DisplayObject* counter = display.get(s.lifeCounter);
    counter->name = "lifeCounter";
    counter->fill = kDarkGrey;
}

void Lifes::DisplayLifes() {
    JustLoadLifes();
    drawCounter();
}

void Lifes::change(int lives) {
    GameState& s = game_.state;
    s.numberOfLifes = changedWithin(savedFiles::numberOfLifes, s.numberOfLifes, lives);
    drawCounter();
    // The way back starts as the fade ends, 1000 ms after the change.
    vx::Tweens& tweens = game_.engine.tweens;
    tweens.to(s.lifeCounter, toAlpha(kBlinkAlpha), kBlinkMs, vx::Ease::Linear,
              [&tweens, counter = s.lifeCounter] { tweens.to(counter, toAlpha(1), kBlinkMs); });
    JUSTsaveLifes();
}

void Lifes::loadLifes() { change(-1); }
void Lifes::plus5() { change(+5); }

}  // namespace game
