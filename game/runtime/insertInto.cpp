/*
 * Owns the group that scene objects are put into, together with its filter, and can jolt the whole
 * picture by moving that group. The group exists only after start, so inserting and shaking have
 * to wait for it.
 */
#include "game/runtime/insertInto.h"

#include "game/runtime/game.h"
#include "game/runtime/soundHandler.h"
#include "game/runtime/tween_to.h"

namespace game {

namespace {
constexpr float kShakeDepth = 10;
constexpr double kShakeDownMs = 50, kShakeBackAtMs = 60, kShakeBackMs = 50;
}  // namespace

void InsertInto::start() {
    game_.startSoundHandler();
    screen_ = makeCrtScreen(game_.engine.display, "rootContentGroup", "effectGroup");
}

void InsertInto::Insert(vx::ObjectId object) { game_.engine.display.insert(screen_.content, object); }

vx::ObjectId InsertInto::newRect(const char* name, float x, float y, float width, float height) {
    vx::Display& display = game_.engine.display;
    const vx::ObjectId rect = display.newRect({}, x, y, width, height);
    display.get(rect)->name = name;
    Insert(rect);
    return rect;
}

void InsertInto::shake() {
    game_.soundHandler().Dead();
    vx::Tweens& tweens = game_.engine.tweens;
    tweens.to(screen_.content, toY(kShakeDepth), kShakeDownMs);
    // The way down runs from 0 to 50 ms and the way back from 60 to 110, so the two tweens never
    // pull on y together.
    game_.engine.timers.after(kShakeBackAtMs,
                              [&tweens, content = screen_.content] { tweens.to(content, toY(0), kShakeBackMs); });
}

}  // namespace game
