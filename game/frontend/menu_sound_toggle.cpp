/*
 * Draws a plain and a struck-through note from grey squares and shows the one that matches the
 * sound choice. Two invisible areas lie on the same spot, one for each direction, and their
 * hit-testability decides which gets the tap. A tap saves the new choice, changes the picture,
 * stops or starts the music and leaves the swap of the areas to a timer. The build step must come
 * first, since the rest works on the ids it stores.
 */
#include "game/frontend/menu_sound_toggle.h"

#include "game/rooms/menu_parts.h"
#include "game/runtime/game.h"
#include "game/runtime/soundHandler.h"

namespace game {

namespace {

struct Square {
    const char* name;
    float x, y;
};

// A note with a ring-shaped head around (32.5, 25), a stem at x 40 and a flag.
constexpr Square kNote[] = {
    {"noteE", 35, 20},  {"noteE2", 30, 20}, {"noteE3", 30, 30}, {"noteE4", 25, 25},
    {"noteE5", 35, 30}, {"noteE6", 40, 25}, {"noteE7", 40, 20}, {"noteE8", 40, 15},
    {"noteE9", 40, 10}, {"noteE10", 40, 5}, {"noteE11", 45, 8}, {"noteE12", 49, 12},
};
// The same note, then a slash from (30, 5) to (48, 30) across it.
constexpr Square kMuted[] = {
    {"noteE1", 35, 20},      {"noteE22", 30, 20},     {"noteE33", 30, 30},     {"noteE44", 25, 25},
    {"noteE55", 35, 30},     {"noteE66", 40, 25},     {"noteE77", 40, 20},     {"noteE88", 40, 15},
    {"noteE99", 40, 10},     {"noteE101", 40, 5},     {"noteE111", 45, 8},     {"noteE121", 49, 12},
    {"noteCrossE", 34, 10},  {"noteCrossE2", 38, 15}, {"noteCrossE3", 42, 20}, {"noteCrossE4", 44, 25},
    {"noteCrossE5", 48, 30}, {"noteCrossE6", 30, 5},
};

constexpr float kSquare = 5;
// Centred on (35, 15), the area spans x 15 to 55 and y -5 to 35, which takes in the whole note and
// its slash.
constexpr float kAreaX = 35, kAreaY = 15, kAreaSize = 40;
constexpr double kSwapMs = 1000;
constexpr int kSoundOn = 1, kSoundOff = 2;

}  // namespace

void MenuSoundToggle::build() {
    for (const Square& s : kNote) note_.push_back(contentRect(game_, s.name, s.x, s.y, kSquare, kSquare, kGrey));
    for (const Square& s : kMuted) muted_.push_back(contentRect(game_, s.name, s.x, s.y, kSquare, kSquare, kGrey));
    soundSwitch_ = twinRect(game_, "soundSwitch", kAreaX, kAreaY, kAreaSize, kAreaSize, kGrey);
    soundSwitch2_ = twinRect(game_, "soundSwitch2", kAreaX, kAreaY, kAreaSize, kAreaSize, kGrey);
    vx::Input& input = game_.engine.input;
    turnOff_ = input.subscribeTap(soundSwitch_, [this](const vx::TapEvent&) {
        turnOff();
        return true;
    });
    turnOn_ = input.subscribeTap(soundSwitch2_, [this](const vx::TapEvent&) {
        turnOn();
        return true;
    });

    vx::Display& display = game_.engine.display;
    // twinRect makes both areas hit-testable, so both are switched off here before one is picked.
    setHitTestable(display, soundSwitch_, false);
    setHitTestable(display, soundSwitch2_, false);
    // Any value but 2 counts as sound on.
    bool soundOff = game_.state.soundChoice == kSoundOff;
    showPicture(soundOff);
    setHitTestable(display, soundOff ? soundSwitch2_ : soundSwitch_, true);
    if (soundOff)
        game_.soundHandler().stopAll();
    else
        game_.soundHandler().playMenuMusic();
}

void MenuSoundToggle::turnOff() {
    game_.soundHandler().saveSoundChoice(kSoundOff);
    showPicture(true);
    game_.soundHandler().stopAll();
    // False makes soundSwitch2 the active area. Until the timer fires, a further tap still reaches
    // soundSwitch and asks for sound off again.
    activateLater(false);
}

void MenuSoundToggle::turnOn() {
    game_.soundHandler().saveSoundChoice(kSoundOn);
    showPicture(false);
    game_.soundHandler().playMenuMusic();
    activateLater(true);
}

void MenuSoundToggle::showPicture(bool muted) {
    vx::Display& display = game_.engine.display;
    for (vx::ObjectId id : note_) setVisible(display, id, !muted);
    for (vx::ObjectId id : muted_) setVisible(display, id, muted);
}

// The swap outlives the menu: after the menu has gone its areas are gone too,
// and setting a removed object does nothing.
void MenuSoundToggle::activateLater(bool soundOn) {
    vx::Display& display = game_.engine.display;
    // Captures the display and the two ids instead of this, because the toggle itself may be gone
    // when the timer fires.
    game_.engine.timers.after(kSwapMs, [&display, off = soundSwitch_, on = soundSwitch2_, soundOn] {
        setHitTestable(display, off, soundOn);
        setHitTestable(display, on, !soundOn);
    });
}

void MenuSoundToggle::remove() {
    // The handlers capture this, so they are dropped before anything they use.
    turnOff_.reset();
    turnOn_.reset();
    vx::Display& display = game_.engine.display;
    for (vx::ObjectId id : {soundSwitch_, soundSwitch2_}) display.remove(id);
    for (vx::ObjectId id : note_) display.remove(id);
    for (vx::ObjectId id : muted_) display.remove(id);
    // Emptied so that a later build does not append to stale ids.
    note_.clear();
    muted_.clear();
    soundSwitch_ = soundSwitch2_ = {};
}

}  // namespace game
