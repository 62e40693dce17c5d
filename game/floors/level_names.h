// The names of the level scenes, climb and descend.
#pragma once
#include <string>
#include <vector>

#include "game/runtime/tower_height.h"

namespace game {

std::string climbSceneName(int levelNumber);    // 0: "ClimbStart", n: "Levels.Leveln"
std::string descendSceneName(int levelNumber);  // n: "LevelDec.LevelnDec"

// Every level scene a road can reach, in the order "menuLoad" unloads them:
// "ClimbStart", the climb levels, the descend levels down to the Bottom floor.
std::vector<std::string> reachableLevelSceneNames();

}  // namespace game
