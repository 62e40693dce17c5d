// The named parts that floors are built from: pieces that belong
// together (a platform and its strip, a gate's parts, a house block and its
// windows), built from one size and centre so they cannot disagree, and the
// tower frame variants. A floor takes parts, never another floor's record, so
// editing one floor changes that floor alone.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "game/floors/level_record.h"
#include "game/floors/mechanics/window_grid.h"

namespace game {

// A platform of height h and, right after it, its underside strip: as wide,
// 1 high, at the platform's lower edge + 1.
std::vector<LevelObject> platformWithStrip(const std::string& name, vx::Vec2 size, vx::Vec2 centre);

// A house block and, right after it, the windows drawn over it.
std::vector<LevelObject> houseWithWindows(const LevelObject& block, const WindowGrid& grid);

// Which post of an exit gate comes first in the object list.
enum class FirstPost { Left, Right };

// An exit gate built around its centre, so its parts cannot stray from it:
// the posts "gate" and "gate2", 10 x 40, 10 to either side of the centre,
// then the lintel "gate3", 40 x 10, 10 above it.
std::vector<LevelObject> gate(vx::Vec2 centre, FirstPost first);

// The tower frame variants that floors pick from; a floor that picks none
// draws the walls over the roof.
namespace towerFrames {
inline constexpr TowerFrameVariant roofOverWalls{.roofAfterWalls = true};
inline constexpr TowerFrameVariant roofOverWallsRightWallHigh{.roofAfterWalls = true, .rightWallHigh = true};
}  // namespace towerFrames

// One object list from pieces, in drawing order.
std::vector<LevelObject> join(std::initializer_list<std::vector<LevelObject>> pieces);

}  // namespace game
