// One floor shown on its own: the dispatcher it hands over to is an empty
// scene, so the floor's exit ends there and every timer still pending
// afterwards is the floor's; times are counted from the show.
#pragma once
#include <memory>
#include <string>

#include "tests/game/floors/floor_fixture.h"

namespace floortest {

class ShownFloorTest : public FloorTest {
protected:
    explicit ShownFloorTest(const char* dispatcher = "levelChanger") { standIn(dispatcher); }
    void enterFloor(const std::string& scene) {
        enter(scene);
        shownAt = engine.timeMs();
    }
    // Runs frames until this long after the show.
    void at(double ms) {
        while (engine.timeMs() < shownAt + ms - 1e-6) engine.advanceFrames(1);
    }
    double shownAt = 0;
};

}  // namespace floortest
