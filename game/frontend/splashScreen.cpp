/*
 * Shows the maker's logo and then hands over to the menu. The constructor starts the game's data
 * and makes the filtered screen, and create fills that screen's content group and sets two timers.
 * The first fades the sun in, the second takes the logo and the filter down and changes scene. The
 * ids of all logo parts are collected as they are made, so that the teardown can remove each one.
 */
#include "game/frontend/splashScreen.h"

#include <vector>

#include "game/rooms/menu_parts.h"
#include "game/runtime/crt_screen.h"
#include "game/runtime/data.h"
#include "game/runtime/game.h"

namespace game {

namespace {

struct Stripe {
    float x1, y1, x2, y2, width;
};

// Black stripes across the sun, then the horizon bar that hides its foot.
constexpr Stripe kStripes[] = {
    {0, 135, 340, 135, 2},    {0, 140, 340, 140, 3}, {0, 145, 340, 145, 3},  {0, 110, 340, 110, 2},
    {0, 120, 340, 120, 2.5f}, {0, 130, 340, 130, 3}, {0, 162, 290, 162, 28},
};
constexpr vx::Gradient kSunGradient{{0.9f, 0.1f, 0, 1}, {0.6f, 0.3f, 0.7f, 1}};
// The sun is fully visible at 2000 ms, which leaves 3000 ms before the move to the menu.
constexpr double kRevealAtMs = 1000, kRevealMs = 1000, kGotoMenuAtMs = 5000;

class SplashScreen : public vx::Scene {
public:
    explicit SplashScreen(Game& game);

    void create() override;

private:
    void gotoMenu();

    Game& game_;
    CrtScreen screen_;
    std::vector<vx::ObjectId> logo_;
    vx::Subscription gotoMenu_;
};

SplashScreen::SplashScreen(Game& game) : game_(game) {
    game_.startData();
    screen_ = makeCrtScreen(game_.engine.display, "splashContent", "splashEffect");
}

void SplashScreen::create() {
    vx::Display& display = game_.engine.display;
    vx::ObjectId sun = display.newCircle(screen_.content, 160, 120, 50);
    vx::DisplayObject& disc = *display.get(sun);
    disc.name = "sun";
    disc.gradient = kSunGradient;
    disc.alpha = 0;
    logo_.push_back(sun);
    // Added after the sun so that they lie over it. The last bar, 28 wide at y 162, covers y 148
    // to 176 and so hides the disc's foot at 120 + 50 = 170.
    for (const Stripe& s : kStripes) {
        vx::ObjectId line = display.newLine(screen_.content, s.x1, s.y1, s.x2, s.y2);
        vx::DisplayObject& stripe = *display.get(line);
        stripe.name = "stripe";
        stripe.strokeWidth = s.width;
        stripe.stroke = {0, 0, 0, 1};
        logo_.push_back(line);
    }
    vx::ObjectId name = display.newText(screen_.content, "dravnik", 160, 150, "gameFont.ttf", 50);
    display.get(name)->name = "makerName";
    display.get(name)->fill = kGrey;
    logo_.push_back(name);

    vx::Tweens& tweens = game_.engine.tweens;
    // Needs just the tweens and the sun's id, unlike the next timer, which calls into the scene
    // and is therefore kept as a subscription.
    game_.engine.timers.after(kRevealAtMs, [&tweens, sun] { tweens.to(sun, {.alpha = 1}, kRevealMs); });
    gotoMenu_ = game_.engine.timers.subscribeAfter(kGotoMenuAtMs, [this] { gotoMenu(); });
}

// All in one step, so no frame shows the logo without its filter.
void SplashScreen::gotoMenu() {
    vx::Display& display = game_.engine.display;
    for (vx::ObjectId id : logo_) display.remove(id);
    logo_.clear();
    // The logo's objects live in this screen's content group, so they are removed before it.
    destroyCrtScreen(display, screen_);
    game_.engine.scenes.gotoScene("menu", {.fade = true, .timeMs = 0});
}

}  // namespace

std::shared_ptr<vx::Scene> loadSplashScreen(Game& game) { return std::make_shared<SplashScreen>(game); }

}  // namespace game
