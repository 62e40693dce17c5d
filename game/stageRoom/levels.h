// The stage-room prototype (the module levels): one room wider than the
// screen whose inner platforms are replaced stage by stage. Each stage's
// platforms slide in over a second, a palette drawn at random is tweened onto
// the room and the new platforms, and one diamond stands at one of the stage's
// four spots. Nothing in the game loads it; a host builds the room while no
// other room stands, then calls the stages in the order it likes.
#pragma once
#include <string>

#include "engine/vec2.h"
#include "game/rooms/stage_room.h"

namespace game {

class Game;

class Levels {
public:
    explicit Levels(Game& game);  // brings in the root group; the stage number starts at 0

    // The seven room objects in the green palette; needs a started physics world.
    // A host starting the room starts its score at 0 too.
    void CreateLevelBase();
    // Stage 1 to 15: the previous stage vanishes, the new one slides in, then a
    // palette draw and a diamond placement.
    void CreateLevelStage(int number);
    // A palette of the five drawn at random, tweened onto the room and the
    // current stage's platforms over 2000 ms, in-cubic.
    void ChangeColors();
    // A diamond at one of the current stage's four spots, drawn at random;
    // none before the first stage.
    void CoinLocations();
    // Removes whatever of the room, the stage and the diamond is left and
    // clears its handles; the stage number and activeCoin stay as they are.
    void destroyAll();

    const StageRoom& room() const { return room_; }
    int stageNumber() const { return stageNumber_; }

private:
    void removeStage();
    void removeDiamonds();
    vx::ObjectId slidingRect(const std::string& name, vx::Vec2 size, vx::Vec2 start, vx::Vec2 end);

    Game& game_;
    StageRoom room_;
    int stageNumber_ = 0;
};

}  // namespace game
