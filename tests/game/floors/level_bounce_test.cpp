// The bounce rules as the square meets them: a platform's every face throws
// it up by 240, a side wall by 200, and an underside strip not at all.
#include <gtest/gtest.h>

#include "tests/game/floors/floor_fixture.h"

namespace {

class Bounce : public floortest::FloorTest {
protected:
    // Runs frames with a key held; returns the most upward speed seen.
    float strongestThrow(const char* key, int frames) {
        engine.input.queueKey(true, key);
        float strongest = 0;
        for (int i = 0; i < frames; ++i) {
            engine.advanceFrames(1);
            strongest = std::min(strongest, squareVy());
        }
        engine.input.queueKey(false, key);
        return strongest;
    }
};

TEST_F(Bounce, TheSideOfAPlatformGivesTheAutoBounceNotTheWalljump) {
    enter("Levels.Level4");  // "Floor 5": the shaft between two tall platforms
    teleport(140, 300);
    EXPECT_NEAR(strongestThrow("left", 8), -230, 1) << "-240, less one frame of gravity";
}

TEST_F(Bounce, ASideWallGivesTheWalljump) {
    enter("Levels.Level1");
    teleport(30, 250);
    EXPECT_NEAR(strongestThrow("left", 8), -190, 1) << "-200, less one frame of gravity";
}

TEST_F(Bounce, TheUndersideStripKeepsASquareFromBelowOffThePlatform) {
    enter("Levels.Level3");  // "Floor 4": platform1 spans y 75 to 125, its strip lies at y 126
    teleport(200, 160);
    engine.physics.setLinearVelocity(state().player, 0, -250);
    float highest = 160, previousVy = -250;
    for (int i = 0; i < 30; ++i) {
        engine.advanceFrames(1);
        highest = std::min(highest, square()->y);
        const float vy = squareVy();
        EXPECT_GE(vy, previousVy) << "nothing throws it up again, frame " << i;
        previousVy = vy;
    }
    EXPECT_GT(highest, 126) << "the strip stopped it under the platform";
    EXPECT_GT(square()->y, 140) << "it falls back";
}

}  // namespace
