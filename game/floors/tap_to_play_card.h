// The tap-to-play card of "Floor 1": 1000 ms after the show it withdraws the
// controls and the quit button and shows the card; a tap anywhere on the
// visible screen dismisses it and gives them back.
#pragma once
#include "game/floors/level_record.h"

namespace game {

MechanicFactory tapToPlayCard();

}  // namespace game
