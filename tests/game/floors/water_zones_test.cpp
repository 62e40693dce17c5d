// The water world's hazards: water zones reverse gravity while the square is
// inside them, a death restores it where the floor says so, lava and deadly
// side walls kill, and the colours they take and fade to.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/floors/mechanics/WaterZones.h"
#include "tests/game/floors/floorFixture.h"
#include "tests/game/floors/waterFloors.h"

namespace {

using floortest::FloorTest;

constexpr vx::Color kStructure{0.058f, 0.43f, 0.71f, 1};
constexpr vx::Color kLavaRed{0.8f, 0.2f, 0.2f, 1};
constexpr vx::Color kWhite{1, 1, 1, 1};

// Levels 28 and 29 are defined in the constructor because the catalogue leaves them out, so each
// test here, the parameterised wall cases included, can enter them by name. The helper passes over
// a scene that is already defined.
class WaterWorld : public FloorTest {
protected:
    WaterWorld() { floortest::defineUncataloguedWaterFloors(*game); }
    float gravityY() {
        float gx = 0, gy = 0;
        // Gravity comes back through two output arguments. The sideways part is checked on each
        // reading, so a test that asks for the vertical pull also proves there is none to the
        // side.
        engine.physics.gravity(gx, gy);
        EXPECT_EQ(gx, 0);
        return gy;
    }
    // Until the square is gone or the frames run out.
    bool diesWithin(int frames) {
        // Looks for the square before each frame and stops at the first one without it. A caller
        // therefore sees the state right after the death, before the respawn some 200 ms later
        // puts a new square in place.
        for (int i = 0; i < frames && square(); ++i) engine.advanceFrames(1);
        return square() == nullptr;
    }
};

TEST_F(WaterWorld, AZoneReversesGravityWhileTheSquareIsInsideAndASideExitRestoresIt) {
    enter("Levels.Level20");  // the shaft's water: x 110 to 210, y 100 to 400
    EXPECT_EQ(gravityY(), 20);
    teleport(160, 300);
    engine.advanceFrames(2);
    EXPECT_EQ(gravityY(), -30);
    // x 60 lies left of the water's 110 to 210, so the square leaves without crossing the upper
    // edge.
    teleport(60, 60);  // out through the side, above the left block
    engine.advanceFrames(2);
    EXPECT_EQ(gravityY(), 20);
    float vx = 0, vy = 0;
    engine.advanceFrames(10);
    engine.physics.linearVelocity(state().player, vx, vy);
    // y grows downwards, so a positive speed means falling. Ten frames are enough to show that
    // normal gravity acts on the square itself and not only in the reading.
    EXPECT_GT(vy, 0) << "falling at once";
}

// Inside the water the square is pulled up, above it down, so it swings about y 100 without ever
// being thrown. The run is 360 frames, six seconds at 60 frames a second.
TEST_F(WaterWorld, ASquareLeftAloneInAZoneBobsAboutItsUpperEdge) {
    enter("Levels.Level20");
    teleport(160, 110);  // just under the upper edge, at rest
    float highest = 1000, lowest = -1000;
    int crossings = 0;
    bool above = false;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        engine.advanceFrames(1);
        ASSERT_NE(square(), nullptr) << "never up to the roof spikes";
        const float y = square()->y;
        // The first 61 frames are left out of the extremes, so the starting point at y 110 cannot
        // satisfy the check on the lowest point. The highest point is the smallest y, hence min
        // for highest and max for lowest.
        if (frame > 60) {
            highest = std::min(highest, y);
            lowest = std::max(lowest, y);
        }
        // Counts changes of side, not frames spent on one. The square starts below the edge,
        // matching the initial false, so four crossings mean out, in, out and in again: two full
        // swings.
        if ((y < 100) != above) {
            above = y < 100;
            ++crossings;
        }
    }
    EXPECT_LT(highest, 100) << "it overshoots the upper edge";
    EXPECT_GT(highest, 10);
    EXPECT_GT(lowest, 100) << "and falls back in";
    EXPECT_GE(crossings, 4);
}

TEST_F(WaterWorld, TheLastEventDecidesWithNoCountOfZones) {
    enter("Levels.Level20");
    // A zone set built with an empty list is enough here, because its handler is called directly
    // with hand-made events and the visit supplies the floor.
    game::WaterZones zones({});
    const vx::CollisionEvent began{vx::CollisionPhase::Began, {}, {}, "player"};
    const vx::CollisionEvent ended{vx::CollisionPhase::Ended, {}, {}, "player"};
    zones.waterCollision(visit(), began);
    zones.waterCollision(visit(), began);
    EXPECT_EQ(gravityY(), -30);
    // Two begins and one end would leave a counter at 1 and gravity still reversed. The expected
    // 20 shows that the latest phase alone decides.
    zones.waterCollision(visit(), ended);
    EXPECT_EQ(gravityY(), 20) << "normal although inside the other";
    zones.waterCollision(visit(), began);
    EXPECT_EQ(gravityY(), -30);
}

TEST_F(WaterWorld, ADeathInsideAZoneRestoresNormalGravityAtOnceWhereTheFloorResetsIt) {
    enter("Levels.Level23");  // the left lane's water reaches up into the roof spikes
    teleport(40, 200);
    engine.advanceFrames(2);
    ASSERT_EQ(gravityY(), -30);
    teleport(20, 8);
    ASSERT_TRUE(diesWithin(3));
    // Read before the 200 ms to the respawn have passed, so the reset must come from the death
    // itself and not from the new square.
    EXPECT_EQ(gravityY(), 20);
    EXPECT_EQ(state().numberOfLifes, 4);
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, 23);
    EXPECT_EQ(gravityY(), 20);
}

TEST_F(WaterWorld, TheFirstTwoFloorsHaveNoResetButDieOnlyOutsideTheWater) {
    enter("Levels.Level21");
    teleport(160, 300);
    engine.advanceFrames(2);
    ASSERT_EQ(gravityY(), -30);
    // The hit is called directly while the square is in the water. Gravity still at -30 afterwards
    // shows that this floor does nothing about it on a death.
    visit().spikeHit();
    EXPECT_EQ(gravityY(), -30) << "no death action";
    engine.advanceMs(200);
    EXPECT_EQ(square()->x, 165);
}

TEST_F(WaterWorld, AnExitFromInsideAZoneLeavesGravityToTheDispatcherWhichRestoresIt) {
    setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    enter("Levels.Level23");
    teleport(240, 200);  // the right lane's water, under the gate's lintel
    engine.advanceFrames(2);
    ASSERT_EQ(gravityY(), -30);
    visit().CollisionGate2();
    EXPECT_EQ(square(), nullptr);
    // Two frames with the square gone give a late end event the chance to arrive; gravity must
    // stay reversed through them.
    engine.advanceFrames(2);
    EXPECT_EQ(gravityY(), -30) << "the zones' listeners went first, so no end was heard";
    engine.advanceMs(1000);
    ASSERT_EQ(engine.scenes.current(), "levelChanger");
    EXPECT_EQ(gravityY(), 20);
    // The dispatcher waits 1000 ms before it opens the next floor; the other 500 ms leave that
    // floor shown for a while.
    engine.advanceMs(1000 + 500);
    EXPECT_EQ(engine.scenes.current(), "Levels.Level24");
    EXPECT_EQ(gravityY(), 20);
}

TEST_F(WaterWorld, QuittingFromInsideAZoneLeavesNoListenerOrTimerBehind) {
    enter("Levels.Level20");
    teleport(160, 300);
    engine.advanceFrames(2);
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    EXPECT_EQ(named("water"), nullptr);
}

TEST_F(WaterWorld, ZonesTakeTheStructureColourSeeThroughAndTurnOpaqueWhiteAtGameOver) {
    // With a single life left, the one spike hit below ends the game instead of bringing the
    // square back.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter("Levels.Level22");
    EXPECT_EQ(named("water")->fill, kWhite);
    EXPECT_TRUE(named("water")->hitTestable);
    engine.advanceMs(2000);
    // The zones start white like the other parts and end in the structure colour at alpha 0.6,
    // while lava keeps its own red.
    for (const char* zone : {"water", "water2", "water3", "water4"})
        EXPECT_EQ(named(zone)->fill, (vx::Color{kStructure.r, kStructure.g, kStructure.b, 0.6f})) << zone;
    EXPECT_EQ(named("lava")->fill, kLavaRed) << "the palette leaves lava alone";
    visit().spikeHit();
    engine.advanceMs(200 + 2000);
    for (const char* name : {"water", "water2", "lava", "ground"}) EXPECT_EQ(named(name)->fill, kWhite) << name;
    engine.advanceMs(2000);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_F(WaterWorld, LandingOnLavaCostsOneLifeThoughTheGroundIsTouchedToo) {
    enter("Levels.Level22");  // lava from x 80 to 270
    // x 150 is well inside the lava's 80 to 270, close above the ground. A second charge for the
    // ground contact would leave 3 lives, not 4.
    teleport(150, 484);
    ASSERT_TRUE(diesWithin(5));
    EXPECT_EQ(state().numberOfLifes, 4);
    EXPECT_EQ(readFile("numberOfLifes.json"), "4");
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    // The counterpart: at the same height but at x 40, outside the lava, ten frames pass without a
    // death.
    teleport(40, 484);  // bare ground left of the lava
    EXPECT_FALSE(diesWithin(10));
}

struct WallTouch {
    std::string scene;
    float x;
};
// GoogleTest finds this overload by the argument's type and uses it to show the case in its
// messages, instead of raw bytes.
void PrintTo(const WallTouch& c, std::ostream* os) { *os << c.scene << " x " << c.x; }

class DeadlyWalls : public WaterWorld, public ::testing::WithParamInterface<WallTouch> {};

TEST_P(DeadlyWalls, KillWithNoWalljump) {
    enter(GetParam().scene);
    // 18 and 302 lie 142 units either side of x 160, so each case starts the square against one of
    // the walls. A wall that only threw it back would let the five frames pass with the square
    // alive.
    teleport(GetParam().x, 300);
    ASSERT_TRUE(diesWithin(5));
    EXPECT_EQ(state().numberOfLifes, 4);
}

INSTANTIATE_TEST_SUITE_P(BothWalls, DeadlyWalls,
                         ::testing::Values(WallTouch{"Levels.Level28", 18}, WallTouch{"Levels.Level28", 302},
                                           WallTouch{"Levels.Level29", 18}, WallTouch{"Levels.Level29", 302}));

TEST_F(WaterWorld, DeadlyWallsAreRedUnderTheRoofAndTurnWhiteAtGameOver) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter("Levels.Level28");
    const std::vector<std::string> order = drawingOrder();
    // Only the first five names are compared, since the floor's own objects follow the frame. The
    // walls come before roof and ground, so those two are drawn over them.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 5),
              (std::vector<std::string>{"BackGround", "wallLeft", "wallRight", "roof", "ground"}));
    EXPECT_EQ(named("wallRight")->x, 355);
    EXPECT_EQ(named("wallRight")->y, 200);
    engine.advanceMs(2000);
    EXPECT_EQ(named("wallLeft")->fill, kLavaRed);
    EXPECT_EQ(named("wallRight")->fill, kLavaRed);
    EXPECT_EQ(named("roof")->fill, kStructure);
    EXPECT_EQ(named("ground")->fill, kStructure);
    visit().spikeHit();
    engine.advanceMs(200 + 2000);
    for (const char* name : {"wallLeft", "wallRight", "lava", "water"}) EXPECT_EQ(named(name)->fill, kWhite) << name;
}

}  // namespace
