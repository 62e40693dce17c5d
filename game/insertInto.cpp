/*
 * Owns the root content group that scenes draw into and the filter that renders it through the
 * effect group. The shake moves the whole content group, so everything inserted there moves with
 * it.
 */
#include "game/insertInto.h"

#include "game/Game.h"
#include "game/soundHandler.h"
#include "game/tweenTo.h"

namespace game {

namespace {
constexpr float kShakeDepth = 10;
constexpr double kShakeDownMs = 50, kShakeBackAtMs = 60, kShakeBackMs = 50;
}  // namespace

InsertInto::InsertInto(Game& game) : game_(game) {
    game_.soundHandler();
    vx::Display& display = game_.engine.display;
    content_ = display.newGroup();
    display.get(content_)->name = "rootContentGroup";
    effect_ = display.newGroup();
    display.get(effect_)->name = "effectGroup";
    // The filter's clock is the app's: its time starts at launch, not here.
    filter_ = display.addFilter(content_, effect_, 0);
}

void InsertInto::Insert(vx::ObjectId object) { game_.engine.display.insert(content_, object); }

void InsertInto::shake() {
    game_.soundHandler().Dead();
    vx::Tweens& tweens = game_.engine.tweens;
    tweens.to(content_, toY(kShakeDepth), kShakeDownMs);
    // The drop to y 10 ends at 50 ms, the return starts at 60 ms and the group is back at 0 after
    // 110 ms.
    game_.engine.timers.after(kShakeBackAtMs, [&tweens, content = content_] {
        tweens.to(content, toY(0), kShakeBackMs);
    });
}

}  // namespace game
