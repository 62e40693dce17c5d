// "Floor 1" (scene "ClimbStart"): the first climb floor, without deadly
// objects, with the tap-to-play card that teaches the controls.
#pragma once
#include "game/floors/LevelRecord.h"

namespace game {

LevelRecord ClimbStartRecord();

}  // namespace game
