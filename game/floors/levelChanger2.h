// "levelChanger2", the descend level dispatcher: descend progress K opens
// "LevelDec.Level(K+1)Dec".
#pragma once
#include "game/floors/LevelDispatcher.h"

namespace game {

DispatcherForm levelChanger2();

}  // namespace game
