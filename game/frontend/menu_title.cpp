/*
 * Draws the title over its shadow and moves both up and down together for as long as the bob runs.
 * A repeating timer begins each drop, and each drop sets a second, one-shot timer for the way
 * back.
 */
#include "game/frontend/menu_title.h"

#include "game/rooms/menu_parts.h"
#include "game/runtime/game.h"

namespace game {

namespace {
constexpr float kTitleSize = 45;
constexpr float kTitleX = 160, kTitleY = 80, kShadowDx = 2, kShadowDy = 4, kTitleDrop = 20;
constexpr vx::Color kShadowFill{0.5f, 0.5f, 0.5f, 0.3f};
// One period is 500 ms down, 500 ms up and 80 ms at rest, so a bob ends before the next begins.
constexpr double kBobEveryMs = 1080, kBobHalfMs = 500;
}  // namespace

Title drawTitle(Game& game, const std::string& text) {
    Title title;
    title.titelSkugga =
        contentText(game, "titelSkugga", text, kTitleX + kShadowDx, kTitleY + kShadowDy, kTitleSize, kShadowFill);
    title.titel = contentText(game, "titel", text, kTitleX, kTitleY, kTitleSize);
    return title;
}

void removeTitle(Game& game, Title& title) {
    game.engine.display.remove(title.titelSkugga);
    game.engine.display.remove(title.titel);
    title = {};
}

std::vector<BobPart> TitleBob::partsOf(const Title& title) {
    // The title moves between y 80 and 100 and the shadow between 84 and 104, so their offset
    // holds throughout.
    return {{title.titel, kTitleY, kTitleY + kTitleDrop},
            {title.titelSkugga, kTitleY + kShadowDy, kTitleY + kShadowDy + kTitleDrop}};
}

std::unique_ptr<TitleBob> TitleBob::start(vx::Engine& engine, std::vector<BobPart> parts) {
    std::unique_ptr<TitleBob> bob(new TitleBob(engine, std::move(parts)));
    // The timer keeps a bare pointer to the bob, so stop it before the bob is destroyed.
    bob->titelMoveTimer_ = engine.timers.subscribeAfter(
        kBobEveryMs, [self = bob.get()] { self->titelMove(); }, vx::Timers::kForever);
    return bob;
}

void TitleBob::tweenTo(float BobPart::*y) {
    for (const BobPart& part : parts_) engine_.tweens.to(part.object, {.y = part.*y}, kBobHalfMs);
}

void TitleBob::titelMove() {
    tweenTo(&BobPart::droppedY);
    timer2_ = engine_.timers.subscribeAfter(kBobHalfMs, [this] { titelMoveBack(); });
}

void TitleBob::titelMoveBack() { tweenTo(&BobPart::restY); }

void TitleBob::stop() {
    titelMoveTimer_.reset();
    timer2_.reset();
}

}  // namespace game
