/*
 * Shows the credits page and answers its taps and keys until the player returns to the menu.
 * Creation draws the texts, sets two titles bobbing and then attaches the listeners. Each tappable
 * item is a visible part plus a twin at the same place that takes the taps. Leaving ends the
 * listeners and strips the page behind a white cover while the scene changes.
 */
#include "game/frontend/info.h"

#include <vector>

#include "game/frontend/menu_leave_guard.h"
#include "game/frontend/menu_title.h"
#include "game/frontend/menu_white_sheets.h"
#include "game/rooms/menu_parts.h"
#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "game/runtime/soundHandler.h"
#include "game/runtime/world_palettes.h"

namespace game {

namespace {

constexpr const char* kCredit = "A game by dravnik";
constexpr const char* kTaglineAndMusic =
    " Can you reach the top floor\n       and the bottom floor? \n\nMusic composed and\nproduced by dravnik";
constexpr const char* kBadgeFile = "google-play-badge.png";
// The image's full size; at scale 0.2 the badge shows 129.2 wide and 50 high.
constexpr float kBadgeWidth = 646, kBadgeHeight = 250, kBadgeScale = 0.2f;
constexpr float kBackX = 300, kBackY = -20, kBackSize = 20;
constexpr float kPrivacyX = 160, kPrivacyY = 500, kPrivacySize = 17;
// The second title is drawn at the first height, and its bob is given both, 30 apart.
constexpr float kSecondTitleY = 300, kSecondTitleDroppedY = 330;
constexpr float kRevealY = 160;

class Info : public vx::Scene {
public:
    explicit Info(Game& game);

    void create() override;
    void destroy() override;

private:
    vx::ObjectId badge(vx::ObjectId parent, const char* name);
    void onTap(vx::ObjectId twin, void (Info::*handler)());
    void privacyLink();
    void gameLInk();
    void back();
    void stopListening();

    Game& game_;
    LeaveGuard guard_;
    Title title_;
    std::unique_ptr<TitleBob> titleBob_, titleBob2_;
    vx::ObjectId BackGrounde_, GameText_, GameText2_, titel2_, GameText3_, GameText4_, GameText4Link_;
    vx::ObjectId BackMenu_, BackMenu2_, privatText_, privatText2_;
    // Holds the three tap listeners and the key listener, so that one clear ends them together.
    std::vector<vx::Subscription> listeners_;
};

// The menu is unloaded on entry, so the gotoScene in back() has to open it afresh.
Info::Info(Game& game) : game_(game) { game_.engine.scenes.removeScene("menu"); }

// Serves both the visible badge and its tap twin, so the two match in place and size; only the
// parent and the name differ.
vx::ObjectId Info::badge(vx::ObjectId parent, const char* name) {
    vx::Display& display = game_.engine.display;
    vx::ObjectId id = display.newImage(parent, kBadgeFile, 160, 420, kBadgeWidth, kBadgeHeight);
    vx::DisplayObject& image = *display.get(id);
    image.name = name;
    image.xScale = image.yScale = kBadgeScale;
    return id;
}

void Info::create() {
    vx::Engine& engine = game_.engine;
    BackGrounde_ = contentRect(game_, "BackGrounde", 0, 0, 2200, 2200, palettes::blue.background);
    title_ = drawTitle(game_);
    titleBob_ = TitleBob::start(engine, TitleBob::partsOf(title_));
    GameText_ = contentText(game_, "GameText", kCredit, 160, 25, 23);
    GameText2_ = contentText(game_, "GameText2", kTaglineAndMusic, 160, 200, 20);
    titel2_ = contentText(game_, "titel2", "Vexabit", 160, kSecondTitleY, 45);
    titleBob2_ = TitleBob::start(engine, {{titel2_, kSecondTitleY, kSecondTitleDroppedY}});
    GameText3_ = contentText(game_, "GameText3", "Play the original", 160, 375, 20);
    GameText4_ = badge(game_.groupInserting().content(), "GameText4");
    // The empty parent keeps the twin out of the content group that holds the visible badge.
    GameText4Link_ = badge({}, "GameText4Link");
    vx::DisplayObject& link = *engine.display.get(GameText4Link_);
    // An invisible twin would get no taps by default, so hit testing is switched on explicitly.
    link.visible = false;
    link.hitTestable = true;
    BackMenu_ = contentText(game_, "BackMenu", "X", kBackX, kBackY, kBackSize);
    BackMenu2_ = twinText(game_, "BackMenu2", "X", kBackX, kBackY, kBackSize);
    privatText_ = contentText(game_, "privatText", "Privacy policy", kPrivacyX, kPrivacyY, kPrivacySize);
    privatText2_ = twinText(game_, "privatText2", "Privacy policy", kPrivacyX, kPrivacyY, kPrivacySize);
    whiteReveal(game_, kRevealY);

    onTap(privatText2_, &Info::privacyLink);
    onTap(GameText4Link_, &Info::gameLInk);
    onTap(BackMenu2_, &Info::back);
    listeners_.push_back(engine.input.subscribeKey([this](const vx::KeyEvent& key) {
        // Only the press counts: without the down test the release of the same key would call
        // back() again. Other keys are reported as not handled.
        if (!key.down || (key.name != "escape" && key.name != "back")) return false;
        back();
        return true;
    }));
}

// Binds a twin to a member function, so every link shares one listener shape. The subscription
// goes into listeners_, because a dropped one would not stay attached.
void Info::onTap(vx::ObjectId twin, void (Info::*handler)()) {
    listeners_.push_back(game_.engine.input.subscribeTap(twin, [this, handler](const vx::TapEvent&) {
        (this->*handler)();
        return true;
    }));
}

void Info::privacyLink() {
    game_.soundHandler().buttonPress();
    game_.engine.platform.openUrl(game_.settings.privacyUrl);
}

void Info::gameLInk() {
    game_.soundHandler().buttonPress();
    game_.engine.platform.openUrl(game_.settings.storeUrl);
}

void Info::back() {
    game_.soundHandler().buttonPress();
    // The cover goes up before anything is removed and comes down last, so the page is not seen
    // falling apart.
    vx::ObjectId cover = whiteCover(game_);
    // The bobs stop before their texts are removed, or they would go on moving objects that no
    // longer exist.
    titleBob_->stop();
    titleBob2_->stop();
    stopListening();
    vx::Display& display = game_.engine.display;
    for (vx::ObjectId id : {BackMenu_, BackMenu2_, privatText2_, privatText_, BackGrounde_, title_.titelSkugga,
                            title_.titel, titel2_, GameText_, GameText2_, GameText3_, GameText4_, GameText4Link_})
        display.remove(id);
    if (guard_.claim()) game_.engine.scenes.gotoScene("menu");
    display.remove(cover);
}

void Info::stopListening() { listeners_.clear(); }

// The listeners capture this scene, so they must end with it. After back() the list is already
// empty and clearing it changes nothing.
void Info::destroy() {
    guard_.clear();
    stopListening();
}

}  // namespace

std::shared_ptr<vx::Scene> loadInfo(Game& game) { return std::make_shared<Info>(game); }

}  // namespace game
