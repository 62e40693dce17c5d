/*
 * Fades two circles in and out over the menu as a hint of where to touch. Building them creates
 * both fully transparent and starts a timer with a limited number of pulses; stopping cancels the
 * timer and removes the circles, whether or not the pulses have run out.
 */
#include "game/frontend/menu_touch_hints.h"

#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"

namespace game {

namespace {
constexpr float kRadius = 20, kY = 225, kRightX = 270, kLeftX = 50, kShownAlpha = 0.7f;
constexpr double kEveryMs = 5000, kPulseHalfMs = 1000;
// The pulses begin 5, 10, 15, 20 and 25 seconds after build, each lasting 2000 ms.
constexpr int kPulses = 5;
}  // namespace

void MenuTouchHints::build() {
    vx::Display& display = game_.engine.display;
    vx::ObjectId content = game_.groupInserting().content();
    circleShow_ = display.newCircle(content, kRightX, kY, kRadius);
    circleShow2_ = display.newCircle(content, kLeftX, kY, kRadius);
    display.get(circleShow_)->name = "circleShow";
    display.get(circleShow2_)->name = "circleShow2";
    for (vx::ObjectId circle : {circleShow_, circleShow2_}) display.get(circle)->alpha = 0;

    vx::Tweens& tweens = game_.engine.tweens;
    timerShow_ = game_.engine.timers.subscribeAfter(
        kEveryMs,
        [&tweens, right = circleShow_, left = circleShow2_] {
            tweens.to(left, {.alpha = kShownAlpha}, kPulseHalfMs);
            // Both fades take the same time, so the end of the right one can start the fade-out of
            // both.
            tweens.to(right, {.alpha = kShownAlpha}, kPulseHalfMs, vx::Ease::Linear, [&tweens, right, left] {
                for (vx::ObjectId circle : {right, left}) tweens.to(circle, {.alpha = 0}, kPulseHalfMs);
            });
        },
        kPulses);
}

void MenuTouchHints::stop() {
    timerShow_.reset();
    game_.engine.display.remove(circleShow_);
    game_.engine.display.remove(circleShow2_);
    circleShow_ = circleShow2_ = {};
}

}  // namespace game
