// The records of the climb levels "Levels.Level1" onward, one file each.
#pragma once
#include "game/LevelRecord.h"

namespace game {

LevelRecord Level1Record();  // "Floor 2"
LevelRecord Level2Record();  // "Floor 3"
LevelRecord Level3Record();  // "Floor 4"
LevelRecord Level4Record();  // "Floor 5"

}  // namespace game
