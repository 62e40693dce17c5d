// The menu's clapper button: a tap asks the advertising service for an
// interstitial and dims the button; 3000 ms later two lives are added (saved)
// with a toast, and 1000 ms after that the button is ready again. Three
// rewards per visit at most; the tap after them gives none and the button
// stays dimmed. The reward and its toast come even after the menu has gone;
// the button's own steps end with the button.
#pragma once
#include <vector>

#include "engine/engine.h"

namespace game {

class Game;

class MenuClapper {
public:
    explicit MenuClapper(Game& game) : game_(game) {}

    void drawLabel();   // "+2🖤", drawn before the icon and under it
    void drawButton();  // the eight pieces and the tap area; ready, no rewards given yet
    void remove();      // pieces, label, tap area and its handler

    int playedAd() const { return playedAd_; }  // 1 ready, 2 answering a tap
    int showed() const { return showed_; }      // 1 + the rewards given in this visit

private:
    void tapped();
    void becomeReady();
    void setButtonAlpha(float alpha);

    Game& game_;
    vx::ObjectId MoreLifeTexten2_, clapperTouch_;
    std::vector<vx::ObjectId> pieces_;  // clapper1 ... clapper8
    int playedAd_ = 1, showed_ = 1;
    vx::Subscription tap_, readyAgain_;
};

}  // namespace game
