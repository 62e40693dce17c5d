// The names of the level scenes, climb and descend.
#pragma once
#include <string>
#include <vector>

namespace game {

inline constexpr int kClimbLevels = 50;  // "ClimbStart" and "Levels.Level1" to "Levels.Level49"
inline constexpr int kBottomFloor = 23;  // "LevelDec.Level23Dec"; "LevelDec.Level24Dec" is its unused copy

std::string climbSceneName(int levelNumber);    // 0: "ClimbStart", n: "Levels.Leveln"
std::string descendSceneName(int levelNumber);  // n: "LevelDec.LevelnDec"

// Every level scene a road can reach, in the order "menuLoad" unloads them:
// "ClimbStart", the climb levels, the descend levels down to the Bottom floor.
std::vector<std::string> reachableLevelSceneNames();

}  // namespace game
