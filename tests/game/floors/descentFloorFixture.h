// A descent floor entered straight, as its dispatcher would, on a run that
// finished the climb and has descended to the floor before it.
#pragma once
#include <string>

#include "tests/game/floors/descentFloors.h"
#include "tests/game/floors/floorFixture.h"

namespace floortest {

class DescentFloorTest : public FloorTest, public ::testing::WithParamInterface<DescentFloor> {
protected:
    DescentFloorTest() {
        setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, record().levelNumber - 1);
        setSaved(game::savedFiles::Climbdone, state().Climbdone, 1);
        setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    }
    const game::LevelRecord& record() { return GetParam().record; }
    // Lands the square on the object and runs until it is gone.
    bool dies(const std::string& name) {
        teleportOnto(name);
        for (int frame = 0; frame < 3; ++frame) {
            engine.advanceFrames(1);
            if (!square()) return true;
        }
        return false;
    }
};

}  // namespace floortest
