/*
 * Makes the white sheets that hide or uncover a scene, by stretching or squashing a rectangle's
 * vertical scale. The functions that return an id leave the removal to the caller, who can hand
 * the id to the delayed removal here.
 */
#include "game/frontend/menu_white_sheets.h"

#include "game/rooms/menu_parts.h"
#include "game/runtime/game.h"

namespace game {

namespace {
constexpr float kCollapsedScale = 0.000001f;
constexpr double kRevealMs = 1000, kWipeMs = 2200;
// At scale 600 the strip is 10 x 600 = 6000 high, from y -2550 to 3450.
constexpr float kStripX = 160, kStripY = 450, kStripW = 1000, kStripH = 10, kStripGrownScale = 600;
}  // namespace

void whiteReveal(Game& game, float centreY) {
    vx::ObjectId reveal = contentRect(game, "whiteReveal", 160, centreY, 1000, 1000);
    vx::Display& display = game.engine.display;
    // Only the height shrinks, and the sheet is removed when the tween completes.
    game.engine.tweens.to(reveal, {.yScale = kCollapsedScale}, kRevealMs, vx::Ease::Linear,
                          [&display, reveal] { display.remove(reveal); });
}

vx::ObjectId exitWipe(Game& game) {
    vx::ObjectId wipe = contentRect(game, "exitWipe", kStripX, kStripY, kStripW, kStripH);
    game.engine.tweens.to(wipe, {.yScale = kStripGrownScale}, kWipeMs);
    return wipe;
}

vx::ObjectId whiteStripCover(Game& game) {
    vx::ObjectId cover = contentRect(game, "whiteCover", kStripX, kStripY, kStripW, kStripH);
    game.engine.display.get(cover)->yScale = kStripGrownScale;
    return cover;
}

vx::ObjectId whiteCover(Game& game) { return contentRect(game, "whiteCover", 160, 160, 1000, 1000); }

void removeSheetAfter(Game& game, double delayMs, vx::ObjectId sheet) {
    // Holds the display and the id, nothing of the scene, so it can fire after a scene change.
    game.engine.timers.after(delayMs, [&display = game.engine.display, sheet] { display.remove(sheet); });
}

}  // namespace game
