// The finale button of a finale level: its first touch in a visit moves the
// button and the finale texts (the button sinks out of sight, the texts rise
// into view) and runs what the floor's finale completes, if anything. The
// guard `doOnce` is armed at each show; the finale acts once per visit.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/floors/level_mechanic.h"
#include "game/floors/level_record.h"
#include "game/floors/mechanics/mechanic_listeners.h"

namespace game {

namespace kinds {
// No auto-bounce; in the ground's colour, so it vanishes as it sinks.
inline constexpr KindRule finaleButton{.name = "finale button", .body = KindBody::Static, .tint = KindTint::Structure};
// Removed as the game-over sequence starts, neither tinted nor faded.
inline constexpr KindRule finaleText{
    .name = "finale text", .shape = KindShape::Text, .fill = kDarkGrey, .gameOverFade = KindFade::Remove};
// Stays where it rose, dark over the white of a game over.
inline constexpr KindRule lastingFinaleText{
    .name = "lasting finale text", .shape = KindShape::Text, .fill = kDarkGrey, .gameOverFade = KindFade::None};
}  // namespace kinds

LevelObject finaleButton(std::string name, vx::Vec2 size, vx::Vec2 centre);
LevelObject finaleText(std::string name, std::string text, float fontSize, vx::Vec2 centre,
                       const KindRule& kind = kinds::finaleText);

// One object of the finale moved to a height at constant speed.
struct FinaleMove {
    std::string object;
    float toY;
    double ms;
};

struct FinaleInstance {
    std::string button;
    std::vector<FinaleMove> moves;
    std::function<void(LevelVisit&)> completes = {};  // what the finale saves; nothing when empty
};

class FinaleButton : public LevelMechanic {
public:
    explicit FinaleButton(FinaleInstance instance);

    void showActions(LevelVisit& visit) override;
    void attachListeners(LevelVisit& visit) override;
    void leaveActions(LevelVisit& visit) override;

    // The button's listener: every collision event, whatever its phase.
    void ButtonPressed(LevelVisit& visit);

private:
    enum class Guard { Armed = 1, Spent = 2 };

    FinaleInstance instance_;
    Guard doOnce_ = Guard::Armed;
    MechanicListeners listener_;
};

MechanicFactory finaleButton(FinaleInstance instance);

// The climb's finale: descend progress loaded, then 0 saved, and only then
// the climb-complete flag, so a flag on disk always has its progress beside it.
void completeTheClimb(LevelVisit& visit);

}  // namespace game
