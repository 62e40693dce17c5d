// The records of the climb levels "Levels.Level1" onward, one file each.
#pragma once
#include "game/LevelRecord.h"

namespace game {

LevelRecord Level1Record();  // "Floor 2"
LevelRecord Level2Record();  // "Floor 3"
LevelRecord Level3Record();  // "Floor 4"
LevelRecord Level4Record();  // "Floor 5"
LevelRecord Level5Record();  // "Floor 6"
LevelRecord Level6Record();  // "Floor 7"
LevelRecord Level7Record();  // "Floor 8"
LevelRecord Level8Record();  // "Floor 9"
LevelRecord Level9Record();  // "Floor 10"

}  // namespace game
