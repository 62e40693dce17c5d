// "levelChanger2", the descend level dispatcher: descend progress K opens
// "LevelDec.Level(K+1)Dec", each row from that floor's record as in
// "levelChanger".
#pragma once
#include "game/floors/level_dispatcher.h"

namespace game {

DispatcherForm levelChanger2();

}  // namespace game
