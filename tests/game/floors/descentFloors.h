// The descent's floors from "Floor -11" down, as the tests take them.
#pragma once
#include <vector>

#include "game/floors/LevelDec/LevelDec.h"

namespace floortest {

inline std::vector<game::LevelRecord> descentRecordsFromMinus11() {
    return {game::Level12DecRecord(), game::Level13DecRecord(), game::Level14DecRecord(), game::Level15DecRecord(),
            game::Level16DecRecord(), game::Level17DecRecord(), game::Level18DecRecord(), game::Level19DecRecord(),
            game::Level20DecRecord(), game::Level21DecRecord(), game::Level22DecRecord(), game::Level23DecRecord(),
            game::Level24DecRecord()};
}

}  // namespace floortest
