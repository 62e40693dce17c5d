// The objects of the stage room that the room's builder and its listeners
// share: the room itself, the current stage's platforms and underside strips,
// and the diamond of the stage. A handle is empty once its object is removed.
#pragma once
#include <array>

#include "engine/handle.h"
#include "game/floors/tower_frame.h"

namespace game {

inline constexpr int kStagePlatformSlots = 4;  // platform1 .. platform4
inline constexpr int kStageCoinSpots = 4;      // coin1 .. coin4

struct StageRoom {
    vx::ObjectId BackGround, wallLeft, roof, wallRight, wall44, wall33, ground;
    std::array<vx::ObjectId, kStagePlatformSlots> platform;   // platform1 .. platform4
    std::array<vx::ObjectId, kStagePlatformSlots> platformU;  // their underside strips
    std::array<vx::ObjectId, kStageCoinSpots> coin;           // coin1 .. coin4; one at most exists
    int activeCoin = 0;                                       // 1 for coin1 .. 4 for coin4; 0 none

    // The parts the room's bounce listeners hang on, as the menu's room has them.
    TowerFrame frame() const { return {BackGround, wallLeft, roof, wallRight, ground}; }
    // The diamond activeCoin names; empty for none.
    vx::ObjectId activeCoinObject() const {
        return activeCoin >= 1 && activeCoin <= kStageCoinSpots ? coin[activeCoin - 1] : vx::ObjectId{};
    }
};

}  // namespace game
