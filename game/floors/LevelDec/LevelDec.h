// The records of the descend levels, one file each.
#pragma once
#include "game/floors/LevelRecord.h"

namespace game {

LevelRecord Level1DecRecord();   // "Floor 0"
LevelRecord Level2DecRecord();   // "Floor -1"
LevelRecord Level3DecRecord();   // "Floor -2"
LevelRecord Level4DecRecord();   // "Floor -3"
LevelRecord Level5DecRecord();   // "Floor -4"
LevelRecord Level6DecRecord();   // "Floor -5"
LevelRecord Level7DecRecord();   // "Floor -6"
LevelRecord Level8DecRecord();   // "Floor -7"
LevelRecord Level9DecRecord();   // "Floor -8"
LevelRecord Level10DecRecord();  // "Floor -9"
LevelRecord Level11DecRecord();  // "Floor -10"
LevelRecord Level12DecRecord();  // "Floor -11"
LevelRecord Level13DecRecord();  // "Floor -12"
LevelRecord Level14DecRecord();  // "Floor -13"
LevelRecord Level15DecRecord();  // "Floor -14"
LevelRecord Level16DecRecord();  // "Floor -15"
LevelRecord Level17DecRecord();  // "Floor -16"
LevelRecord Level18DecRecord();  // "Floor -17"
LevelRecord Level19DecRecord();  // "Floor -18"
LevelRecord Level20DecRecord();  // "Floor -19"
LevelRecord Level21DecRecord();  // "Floor -20"
LevelRecord Level22DecRecord();  // "Floor -21"
LevelRecord Level23DecRecord();  // "Bottom floor"
LevelRecord Level24DecRecord();  // "Bottom", the Bottom floor's copy that no road leads to

}  // namespace game
