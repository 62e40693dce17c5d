// A descent floor entered straight, as its dispatcher would, on a run that
// finished the climb and has descended to the floor before it.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "game/floors/level_kinds.h"
#include "tests/game/floors/LevelDec/descent_floors.h"
#include "tests/game/floors/floor_fixture.h"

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
    // The top face of the slab the square comes back on: the highest platform
    // across the respawn point's x that reaches below the point, which may
    // lie inside it.
    float respawnSlabTop() {
        const float x = record().respawn->x, y = record().respawn->y;
        float top = 1e9f;
        for (const game::LevelObject& o : record().objects) {
            if (o.kind != &game::kinds::platform) continue;
            const bool across = std::abs(o.centre.x - x) <= o.size.x / 2;
            if (across && o.centre.y + o.size.y / 2 > y) top = std::min(top, o.centre.y - o.size.y / 2);
        }
        return top;
    }
    // Shows the floor a while and dies on its deadly object: one life less, and
    // the square back at the respawn point's x.
    void dieAndComeBack() {
        enter(record().sceneName);
        engine.advanceMs(300);
        ASSERT_TRUE(dies(GetParam().deadly)) << GetParam().deadly << " kills";
        EXPECT_EQ(state().numberOfLifes, 4);
        engine.advanceMs(200);
        ASSERT_NE(square(), nullptr);
        EXPECT_EQ(square()->x, record().respawn->x);
    }
    // Shows the floor a while and touches its gate: the number is stored at
    // once and saved, as the dispatcher opens, after the gate delay.
    void touchTheGateAndWaitOutItsDelay() {
        enter(record().sceneName);
        engine.advanceMs(300);
        visit().CollisionGate2();
        EXPECT_EQ(state().UnlockedLevelsDec, record().levelNumber);
        engine.advanceMs(record().gateDelayMs - 20);
        EXPECT_EQ(engine.scenes.current(), record().sceneName);
        EXPECT_EQ(readFile("UnlockedLevelsDec.json"), std::to_string(record().levelNumber - 1));
        engine.advanceMs(40);
        EXPECT_EQ(engine.scenes.current(), "levelChanger2");
        EXPECT_EQ(readFile("UnlockedLevelsDec.json"), std::to_string(record().levelNumber));
    }
};

}  // namespace floortest
