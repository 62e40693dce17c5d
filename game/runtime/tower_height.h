// The tower's height: the floors of the climb and of the descent. The floor
// table's rows must number these (a build of the catalogue checks), and the
// saved progress may not pass them.
#pragma once

namespace game {

inline constexpr int kClimbLevels = 50;  // "ClimbStart" and "Levels.Level1" to "Levels.Level49"
inline constexpr int kBottomFloor = 23;  // "LevelDec.Level23Dec"; "LevelDec.Level24Dec" is its unused copy

}  // namespace game
