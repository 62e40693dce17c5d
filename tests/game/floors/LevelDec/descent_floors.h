// The descent's floors as the tests play them: each record with something on
// it to die on, world by world.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "game/floors/floor_table.h"

namespace floortest {

struct DescentFloor {
    game::LevelRecord record;
    std::string deadly;
};
inline void PrintTo(const DescentFloor& f, std::ostream* os) { *os << f.record.sceneName; }

// "Floor 0" to "Floor -10".
inline std::vector<DescentFloor> greenDescentFloors() {
    return {{game::Level1DecRecord(), "spike2"},  {game::Level2DecRecord(), "spike6"},
            {game::Level3DecRecord(), "spike3"},  {game::Level4DecRecord(), "spike6"},
            {game::Level5DecRecord(), "spike8"},  {game::Level6DecRecord(), "spike10"},
            {game::Level7DecRecord(), "spike12"}, {game::Level8DecRecord(), "spike8"},
            {game::Level9DecRecord(), "spike14"}, {game::Level10DecRecord(), "spike16"},
            {game::Level11DecRecord(), "spike6"}};
}

// "Floor -11" to "Floor -21", the red and orange floors with an exit gate.
inline std::vector<DescentFloor> redDescentFloors() {
    return {{game::Level12DecRecord(), "spike6"},  {game::Level13DecRecord(), "spike16"},
            {game::Level14DecRecord(), "spike5"},  {game::Level15DecRecord(), "spike9"},
            {game::Level16DecRecord(), "spike20"}, {game::Level17DecRecord(), "spike9"},
            {game::Level18DecRecord(), "spike13"}, {game::Level19DecRecord(), "spike17"},
            {game::Level20DecRecord(), "spike20"}, {game::Level21DecRecord(), "spike19"},
            {game::Level22DecRecord(), "spike10"}};
}

}  // namespace floortest
