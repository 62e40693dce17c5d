/*
 * Runs a button that shows an advertisement and pays in lives, on fixed timers and without waiting
 * for any answer from the advertising service. One member says whether a tap is taken at all,
 * another counts the rewards and says whether it pays. A paying tap starts two chains of timers:
 * the reward's chain holds only the game and outlives the button, while the chain that makes the
 * button ready belongs to this object.
 */
#include "game/frontend/menu_clapper.h"

#include "game/rooms/menu_parts.h"
#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "game/runtime/lifes.h"
#include "game/runtime/saved_value.h"

namespace game {

namespace {

// Size stands before position here, while contentRect takes the position first; mind the order
// when adding a piece.
struct Piece {
    const char* name;
    float w, h, x, y;
    vx::Color fill;
};

constexpr vx::Color kWhite{1, 1, 1, 1};
// A clapperboard: the body, the five squares of the clapstick, two white marks.
constexpr Piece kPieces[] = {
    {"clapper1", 22, 22, 160, 24, kGrey}, {"clapper2", 5, 5, 151.5f, 11, kGrey}, {"clapper3", 5, 5, 154.5f, 8, kGrey},
    {"clapper4", 5, 5, 158.5f, 6, kGrey}, {"clapper5", 5, 5, 163.5f, 4, kGrey},  {"clapper6", 5, 5, 167.5f, 2, kGrey},
    {"clapper7", 5, 10, 157, 24, kWhite}, {"clapper8", 5, 5, 162, 24, kWhite},
};

constexpr int kReady = 1, kAnswering = 2;
constexpr int kRewardsPerVisit = 3;
constexpr int kRewardLives = 2;
constexpr float kDimmed = 0.3f;
constexpr double kRewardAfterMs = 3000, kReadyAfterRewardMs = 1000, kToastFadeMs = 500;

// Whatever the advertisement did, and wherever the game is by now.
void giveReward(Game& game) {
    GameState& s = game.state;
    s.numberOfLifes = changedWithin(savedFiles::numberOfLifes, s.numberOfLifes, kRewardLives);
    // Saved straight after the change, so the reward is kept even if the game ends while the toast
    // is showing.
    game.lifes().JUSTsaveLifes();
    vx::Display& display = game.engine.display;
    // Asked for now and not at the tap, because the room may have changed in the 3000 ms between.
    vx::ObjectId content = game.groupInserting().content();
    vx::ObjectId box = display.newRoundedRect(content, 160, 250, 110, 20, 12);
    display.get(box)->name = "lifeEarnedBox";
    vx::ObjectId text = contentText(game, "lifeEarned", "+2🖤 lifes ", 160, 250, 12);
    vx::Tweens& tweens = game.engine.tweens;
    // Captures engine parts and the two ids, nothing of the button. The toast stands for 1000 ms
    // and fades for 500, so it is gone about 4500 ms after the tap; each part is removed when its
    // own fade ends.
    game.engine.timers.after(kReadyAfterRewardMs, [&display, &tweens, box, text] {
        for (vx::ObjectId part : {box, text})
            tweens.to(part, {.alpha = 0}, kToastFadeMs, vx::Ease::Linear, [&display, part] { display.remove(part); });
    });
}

}  // namespace

void MenuClapper::drawLabel() {
    MoreLifeTexten2_ = contentText(game_, "MoreLifeTexten2", "+2🖤", 173, 39, 12);
    game_.engine.display.get(MoreLifeTexten2_)->rotation = -25;
}

void MenuClapper::drawButton() {
    for (const Piece& p : kPieces) pieces_.push_back(contentRect(game_, p.name, p.x, p.y, p.w, p.h, p.fill));
    clapperTouch_ = twinRect(game_, "clapperTouch", 160, 10, 30, 35, kWhite);
    // Drawing the button starts a new count, so the limit on rewards applies afresh.
    showed_ = 1;
    playedAd_ = kReady;
    tap_ = game_.engine.input.subscribeTap(clapperTouch_, [this](const vx::TapEvent&) {
        tapped();
        return true;
    });
}

void MenuClapper::tapped() {
    // A tap during the wait is swallowed: it shows no advertisement and starts no second pair of
    // timers.
    if (playedAd_ != kReady) return;
    game_.engine.platform.ads().showInterstitial();
    playedAd_ = kAnswering;
    setButtonAlpha(kDimmed);
    // showed_ starts at 1, so the first three taps see 0, 1 and 2 rewards and pay. The fourth sees
    // 3 and returns after the advertisement and the dimming, with playedAd_ left at answering, so
    // no later tap is taken.
    const int rewardsGiven = showed_ - 1;
    if (rewardsGiven >= kRewardsPerVisit) return;
    // Both pairs of steps start at the same times, the game's first, so the
    // toast fades from the frame in which the button is ready again.
    Game& game = game_;
    vx::Timers& timers = game_.engine.timers;
    timers.after(kRewardAfterMs, [&game] { giveReward(game); });
    readyAgain_ = timers.subscribeAfter(kRewardAfterMs, [this, &timers] {
        // The second step takes over the same member, so one subscription carries the whole chain;
        // the button is ready 4000 ms after the tap.
        readyAgain_ = timers.subscribeAfter(kReadyAfterRewardMs, [this] { becomeReady(); });
    });
}

void MenuClapper::becomeReady() {
    playedAd_ = kReady;
    // Counted here and not when the lives are added. No tap can read the old count in between,
    // since the button only now becomes ready.
    ++showed_;
    setButtonAlpha(1);
}

void MenuClapper::setButtonAlpha(float alpha) {
    vx::Display& display = game_.engine.display;
    for (vx::ObjectId id : pieces_) setAlpha(display, id, alpha);
    setAlpha(display, MoreLifeTexten2_, alpha);
}

void MenuClapper::remove() {
    vx::Display& display = game_.engine.display;
    for (vx::ObjectId id : pieces_) display.remove(id);
    pieces_.clear();
    display.remove(MoreLifeTexten2_);
    tap_.reset();
    display.remove(clapperTouch_);
    // Emptied, as the list of pieces is, so that a second teardown of the menu finds no old ids.
    MoreLifeTexten2_ = clapperTouch_ = {};
}

}  // namespace game
