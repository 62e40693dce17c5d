// The records of the climb levels "Levels.Level1" onward, one file each.
#pragma once
#include "game/floors/LevelRecord.h"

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
LevelRecord Level10Record();  // "Floor 11"
LevelRecord Level11Record();  // "Floor 12"
LevelRecord Level12Record();  // "Floor 13"
LevelRecord Level13Record();  // "Floor 14"
LevelRecord Level14Record();  // "Floor 15"
LevelRecord Level15Record();  // "Floor 16"
LevelRecord Level16Record();  // "Floor 17"
LevelRecord Level17Record();  // "Floor 18"
LevelRecord Level18Record();  // "Floor 19"
LevelRecord Level19Record();  // "Floor 20"
LevelRecord Level20Record();  // "Floor 21"
LevelRecord Level21Record();  // "Floor 22"
LevelRecord Level22Record();  // "Floor 23"
LevelRecord Level23Record();  // "Floor 24"
LevelRecord Level24Record();  // "Floor 25"
LevelRecord Level25Record();  // "Floor 26"
LevelRecord Level26Record();  // "Floor 27"
LevelRecord Level27Record();  // "Floor 28"
LevelRecord Level28Record();  // "Floor 29"
LevelRecord Level29Record();  // "Floor 30"

}  // namespace game
