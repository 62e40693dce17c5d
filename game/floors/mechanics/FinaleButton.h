// A finale button: a static block in the structure colour whose first touch
// of a visit sinks it into the ground, raises the finale texts and completes
// what the floor completes. It gives no bounce; later touches in the same
// visit change nothing, and the next visit arms it again.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/floors/LevelMechanic.h"
#include "game/floors/LevelRecord.h"
#include "game/floors/mechanics/MechanicListeners.h"

namespace game {

class Game;

namespace kinds {
inline constexpr KindRule finaleButton{.name = "finale button", .body = KindBody::Static,
                                       .tint = KindTint::Structure, .gameOverFade = KindFade::ToWhite};
// Kept dark over the white of a game over.
inline constexpr KindRule finaleText{.name = "finale text", .shape = KindShape::Text, .fill = kDarkGrey};
}  // namespace kinds

LevelObject finaleButton(std::string name, Size size, Point centre);
// Made below the play field, at (160, 600), to rise into it.
LevelObject finaleText(std::string name, std::string text, float size);

struct FinaleRise {
    std::string text;
    float toY;
};

struct FinaleButtonInstance {
    std::string button;
    float sinkToY;
    double sinkMs;
    std::vector<FinaleRise> texts;
    double riseMs;
    std::function<void(Game&)> completes;  // the saves the finale makes
};

class FinaleButton : public LevelMechanic {
public:
    explicit FinaleButton(FinaleButtonInstance instance);

    void showActions(LevelVisit& visit) override;
    void attachListeners(LevelVisit& visit) override;
    void leaveActions(LevelVisit& visit) override;

    // Every collision event of the button, began and ended.
    void ButtonPressed(LevelVisit& visit);

private:
    FinaleButtonInstance instance_;
    int doOnce_ = 1;
    MechanicListeners listener_;
};

MechanicFactory finaleButton(FinaleButtonInstance instance);

// The climb's finale: descend progress 0, saved, and only then the
// climb-complete flag, so a flag on disk always has its progress beside it.
void completeTheClimb(Game& game);

}  // namespace game
