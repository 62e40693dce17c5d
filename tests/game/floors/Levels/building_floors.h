// The records of the building world and the Top Floor, for tests that
// check them as data.
#pragma once
#include <vector>

#include "game/floors/floor_table.h"

namespace floortest {

inline std::vector<game::LevelRecord> buildingFloorRecords() {
    return {game::Level40Record(), game::Level41Record(), game::Level42Record(), game::Level43Record(),
            game::Level44Record(), game::Level45Record(), game::Level46Record(), game::Level47Record(),
            game::Level48Record(), game::Level49Record()};
}

}  // namespace floortest
