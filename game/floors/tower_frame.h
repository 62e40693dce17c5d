// The tower frame, the same in the menu's room, the stage room and on every
// floor: its geometry (the wall faces lie at x 15 and 305, the roof's lower
// face at y -5 and the ground's top at y 490) and the handles of a built frame.
#pragma once
#include "engine/handle.h"
#include "engine/vec2.h"

namespace game {

// The parts of a built frame that the rooms' bounce listeners hang on.
struct TowerFrame {
    vx::ObjectId BackGround, wallLeft, roof, wallRight, ground;
};

}  // namespace game

namespace game::towerFrame {

struct Part {
    vx::Vec2 size;
    vx::Vec2 centre;
};

inline constexpr Part kBackground{{2000, 2000}, {0, 0}};
inline constexpr Part kWallLeft{{100, 1000}, {-35, 200}};
inline constexpr Part kRoof{{1200, 100}, {12, -55}};
inline constexpr Part kWallRight{{100, 1000}, {355, 250}};
inline constexpr Part kGround{{1070, 200}, {60, 590}};

}  // namespace game::towerFrame
