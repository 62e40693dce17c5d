// "levelChanger", the climb level dispatcher: climb progress K opens
// "ClimbStart" for 0 and "Levels.LevelK" otherwise.
#pragma once
#include "game/floors/LevelDispatcher.h"

namespace game {

DispatcherForm levelChanger();

}  // namespace game
