/*
 * Builds scene names from level numbers: climb 0 is "ClimbStart", climb 7 "Levels.Level7", descend
 * 7 "LevelDec.Level7Dec".
 */
#include "game/floors/level_names.h"

namespace game {

std::string climbSceneName(int levelNumber) {
    return levelNumber == 0 ? "ClimbStart" : "Levels.Level" + std::to_string(levelNumber);
}

std::string descendSceneName(int levelNumber) { return "LevelDec.Level" + std::to_string(levelNumber) + "Dec"; }

std::vector<std::string> reachableLevelSceneNames() {
    std::vector<std::string> names;
    for (int n = 0; n < kClimbLevels; ++n) names.push_back(climbSceneName(n));
    // Descend levels start at 1 and include kBottomFloor, while the climb runs from 0 to
    // kClimbLevels - 1.
    for (int n = 1; n <= kBottomFloor; ++n) names.push_back(descendSceneName(n));
    return names;
}

}  // namespace game
