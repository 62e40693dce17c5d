/*
 * Builds both parts at one shared hidden position, then leaves the rest to the engine's tweens and
 * two nested timers, so the caller has nothing to drive.
 */
#include "game/runtime/toast.h"
#include "game/runtime/feel.h"

#include "game/runtime/tween_to.h"

namespace game {

namespace {
constexpr float kX = 160, kHiddenY = 600, kShownY = 510;
// Counted from the call: up by 1000, held until 3000, back down by 4000, removed at 3000 + 1200 =
// 4200, which leaves the slide 200 ms to spare.
constexpr double kSlideMs = 1000, kSlideBackAtMs = 3000, kRemoveAfterSlideBackMs = 1200;
}  // namespace

Toast showToast(vx::Engine& engine, vx::ObjectId group, const ToastLook& look) {
    vx::Display& display = engine.display;
    Toast toast;
    toast.box = display.newRoundedRect(group, kX, kHiddenY, 110, 20, 12);
    vx::DisplayObject* box = display.get(toast.box);
    box->name = look.boxName;
    if (look.boxFill) box->fill = *look.boxFill;
    toast.text = display.newText(group, look.text, kX, kHiddenY, kGameFont, 15);
    vx::DisplayObject* text = display.get(toast.text);
    text->name = look.textName;
    text->fill = kDarkGrey;

    vx::Tweens& tweens = engine.tweens;
    vx::Timers& timers = engine.timers;
    for (vx::ObjectId part : {toast.box, toast.text}) tweens.to(part, toY(kShownY), kSlideMs);
    // The ids are captured by value, since this function's own toast is gone when the timer fires.
    timers.after(kSlideBackAtMs, [&display, &tweens, &timers, toast] {
        for (vx::ObjectId part : {toast.box, toast.text}) tweens.to(part, toY(kHiddenY), kSlideMs);
        timers.after(kRemoveAfterSlideBackMs, [&display, toast] {
            display.remove(toast.box);
            display.remove(toast.text);
        });
    });
    return toast;
}

}  // namespace game
