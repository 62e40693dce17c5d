// "levelChanger", the climb level dispatcher: climb progress K opens
// "ClimbStart" for 0 and "Levels.LevelK" otherwise. Each row comes from that
// floor's record: its scene, its label and the wait before it opens.
#pragma once
#include "game/floors/level_dispatcher.h"

namespace game {

DispatcherForm levelChanger();

}  // namespace game
