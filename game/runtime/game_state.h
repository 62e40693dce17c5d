// The values the game's modules and scenes share, under the names the game
// gives them. A saved value that is not set is nullopt; a display object that
// does not exist is an empty (or stale) handle.
#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/display.h"

namespace game {

struct GameState {
    explicit GameState(const vx::Display& display) : display_(display) {}

    // Saved values.
    std::optional<int> numberOfLifes;      // lives
    std::optional<int> numberOfCoins;      // diamonds held, 0 to 9
    std::optional<int> coinCheck;          // 1 once the current floor's diamond is taken
    std::optional<int> UnlockedLevels;     // climb progress, 0 to 49
    std::optional<int> UnlockedLevelsDec;  // descend progress, 0 to 22
    std::optional<int> Climbdone;          // 1 once the climb is complete
    std::optional<int> firstPlay;          // run marker: 22 while a run is in progress
    std::optional<int> soundChoice;        // 1 sound on, 2 sound off; not set = on
    std::optional<int> colorCheck;         // player colour variant: 1 light grey, else dark grey

    // The player square and its steering, in logical units per frame.
    vx::ObjectId player;
    std::optional<double> motionxL, motionxR, speed;  // unset before the first square
    vx::ObjectId buttonRights, buttonLefts;           // the touch zones

    // The tap-to-play card.
    vx::ObjectId bubble, text1;

    // The lives counter and the toasts.
    vx::ObjectId lifeCounter;
    vx::ObjectId box1, coinCounter;      // diamond toast
    vx::ObjectId box2, coinCounterLife;  // extra-life toast

    // The "Game over" text a level scene leaves for "menuLoad" to remove.
    vx::ObjectId looseText;

    // Set while the menu is loaded; the stage room's diamonds add to points.
    std::optional<int> time, points;
    // The stage room's: the score text its host may show, whether the
    // stage's diamond has been touched, and the body the enemy bounce throws.
    vx::ObjectId pointsText;
    std::optional<bool> hit;
    vx::ObjectId enemy;

    // Every value above by its name: numbers, null while not set, and objects
    // by their display name (null once gone).
    nlohmann::json snapshot() const;

private:
    nlohmann::json object(vx::ObjectId id) const;
    const vx::Display& display_;
};

// A count that is not set counts as 0 wherever it is added to or compared.
inline int countOf(const std::optional<int>& count) { return count.value_or(0); }

}  // namespace game
