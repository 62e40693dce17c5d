// The water world's hazards: water zones reverse gravity while the square is
// inside them, a death restores it where the floor says so, lava and deadly
// side walls kill, and the colours they take and fade to.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/floors/level_scene.h"
#include "game/floors/mechanics/gravity_reset_on_death.h"
#include "game/floors/mechanics/water_zones.h"
#include "tests/game/floors/floor_fixture.h"
#include "tests/game/runtime/game_fixture.h"

namespace {

using floortest::FloorTest;

// The colour the roof and ground have once the reveal is over; water zones take the same red,
// green and blue with alpha 0.6. Fills are compared exactly, so a fade has to end on its target
// and not merely near it.
constexpr vx::Color kStructure{0.058f, 0.43f, 0.71f, 1};
constexpr vx::Color kLavaRed{0.8f, 0.2f, 0.2f, 1};
constexpr vx::Color kWhite{1, 1, 1, 1};

// Gravity belongs to the physics engine and not to the square, so it can outlast a death or a
// change of scene; the tests read it straight from the engine after each such event.
class WaterWorld : public FloorTest {
protected:
    // Checks on every reading that gravity has no sideways part, so a test that looks only at y
    // still notices one.
    float gravityY() {
        const vx::Vec2 g = engine.physics.gravity();
        EXPECT_EQ(g.x, 0);
        return g.y;
    }
    // Until the square is gone or the frames run out.
    bool diesWithin(int frames) {
        // Stops at the frame in which the square disappears, so gravity and lives are read right
        // after the death, before the respawn.
        for (int i = 0; i < frames && square(); ++i) engine.advanceFrames(1);
        return square() == nullptr;
    }
};

TEST_F(WaterWorld, AZoneReversesGravityWhileTheSquareIsInsideAndASideExitRestoresIt) {
    enter("Levels.Level20");  // the shaft's water: x 110 to 210, y 100 to 400
    EXPECT_EQ(gravityY(), 20);
    teleport(160, 300);
    // The zone's listener has to hear the contact before gravity turns, so frames must run between
    // a teleport and the reading.
    engine.advanceFrames(2);
    EXPECT_EQ(gravityY(), -30);
    teleport(60, 60);  // out through the side, above the left block
    engine.advanceFrames(2);
    EXPECT_EQ(gravityY(), 20);
    engine.advanceFrames(10);
    EXPECT_GT(squareVy(), 0) << "falling at once";
}

TEST_F(WaterWorld, ASquareLeftAloneInAZoneBobsAboutItsUpperEdge) {
    enter("Levels.Level20");
    teleport(160, 110);  // just under the upper edge, at rest
    // y grows downwards, so the highest point is the smallest y. The starting values lie far
    // outside the floor, so the first sample replaces both.
    float highest = 1000, lowest = -1000;
    int crossings = 0;
    bool above = false;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        engine.advanceFrames(1);
        ASSERT_NE(square(), nullptr) << "never up to the roof spikes";
        const float y = square()->y;
        // The first 60 frames are left out of the extremes, so the start at y 110 cannot itself
        // satisfy the check on the lowest point.
        if (frame > 60) {
            highest = std::min(highest, y);
            lowest = std::max(lowest, y);
        }
        // Counts changes of side, not frames: from y 110 the first crossing leads up out of the
        // water and the second back in, so four make two full bobs.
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

// Two zones that overlap, on a floor made for it: none of the game's floors has
// overlapping zones.
game::LevelRecord overlappingZonesFloor() {
    // Borrows a climb floor's record for the rest of its fields, then replaces its places, objects
    // and mechanics. The start at y 480 lies below both zones, so a visit and a respawn begin in
    // normal gravity.
    game::LevelRecord r = game::climbLevel(31);
    r.start = {160, 480};
    r.respawn = {160, 480};
    r.objects = {game::waterZone("water", {100, 100}, {160, 200}), game::waterZone("water2", {100, 100}, {160, 280})};
    r.mechanics = {game::waterZones({"water", "water2"}), game::gravityResetOnDeath()};
    return r;
}

TEST_F(WaterWorld, ZonesAreCountedSoLeavingOneOfTwoOverlappingZonesKeepsGravityReversed) {
    game::defineLevelScene(*game, overlappingZonesFloor());
    enter("Levels.Level31");
    struct Step {
        const char* where;
        float y;
        float gravity;
    };
    // "water" spans y 150 to 250, "water2" y 230 to 330.
    for (const Step& step :
         {Step{"in the upper zone", 180, -30}, Step{"in both", 240, -30}, Step{"in the lower zone only", 300, -30},
          Step{"in both again", 240, -30}, Step{"in the upper zone only", 180, -30}, Step{"out of both", 400, 20}}) {
        SCOPED_TRACE(step.where);
        teleport(160, step.y);
        engine.advanceFrames(2);
        EXPECT_EQ(gravityY(), step.gravity);
    }
}

TEST_F(WaterWorld, ADeathInsideTwoZonesClearsTheirCountWithTheGravity) {
    game::defineLevelScene(*game, overlappingZonesFloor());
    enter("Levels.Level31");
    teleport(160, 240);
    engine.advanceFrames(2);
    ASSERT_EQ(gravityY(), -30);
    visit().spikeHit();
    // Read without advancing a frame: the reset happens within the hit itself.
    EXPECT_EQ(gravityY(), 20);
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    teleport(160, 180);
    engine.advanceFrames(2);
    EXPECT_EQ(gravityY(), -30);
    // Had the count stayed at 2 over the death, entering one zone would make it 3 and leaving it
    // 2, and gravity would still be reversed here.
    teleport(160, 400);
    engine.advanceFrames(2);
    EXPECT_EQ(gravityY(), 20) << "one zone entered and left: none is counted from before the death";
}

TEST_F(WaterWorld, ADeathInsideAZoneRestoresNormalGravityAtOnceWhereTheFloorResetsIt) {
    enter("Levels.Level23");  // the left lane's water reaches up into the roof spikes
    teleport(40, 200);
    engine.advanceFrames(2);
    // Without this check the test could pass on gravity that was never reversed.
    ASSERT_EQ(gravityY(), -30);
    teleport(20, 8);
    ASSERT_TRUE(diesWithin(3));
    EXPECT_EQ(gravityY(), 20);
    EXPECT_EQ(state().numberOfLifes, 4);
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, visit().record().respawn->x);
    EXPECT_EQ(gravityY(), 20);
}

TEST_F(WaterWorld, TheFirstTwoFloorsHaveNoResetButDieOnlyOutsideTheWater) {
    enter("Levels.Level21");
    teleport(160, 300);
    engine.advanceFrames(2);
    ASSERT_EQ(gravityY(), -30);
    // Calling the hit directly kills the square where it is, in the water. Gravity stays at -30,
    // which shows that the reset comes from a mechanic the floor must list and not from dying as
    // such.
    visit().spikeHit();
    EXPECT_EQ(gravityY(), -30) << "no death action";
    engine.advanceMs(200);
    EXPECT_EQ(square()->x, visit().record().respawn->x);
}

TEST_F(WaterWorld, AnExitFromInsideAZoneLeavesGravityToTheDispatcherWhichRestoresIt) {
    setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    enter("Levels.Level23");
    teleport(240, 200);  // the right lane's water, under the gate's lintel
    engine.advanceFrames(2);
    ASSERT_EQ(gravityY(), -30);
    visit().CollisionGate2();
    // The gate removes the square at once, while it is still in the water. If a zone still heard
    // that contact end, gravity would be back at 20 two frames later.
    EXPECT_EQ(square(), nullptr);
    engine.advanceFrames(2);
    EXPECT_EQ(gravityY(), -30) << "the zones' listeners went first, so no end was heard";
    engine.advanceMs(1000);
    ASSERT_EQ(engine.scenes.current(), "levelChanger");
    // Normal gravity has to be back while the dispatcher is current, before Level24 is shown,
    // since the next floor starts from whatever the engine holds.
    EXPECT_EQ(gravityY(), 20);
    engine.advanceMs(1000 + 500);
    EXPECT_EQ(engine.scenes.current(), "Levels.Level24");
    EXPECT_EQ(gravityY(), 20);
}

TEST_F(WaterWorld, QuittingFromInsideAZoneLeavesNoListenerOrTimerBehind) {
    enter("Levels.Level20");
    teleport(160, 300);
    engine.advanceFrames(2);
    // Quits with the square still in the water, so the zone is left without the square ever
    // swimming out.
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    EXPECT_EQ(named("water"), nullptr);
}

TEST_F(WaterWorld, ZonesTakeTheStructureColourSeeThroughAndTurnOpaqueWhiteAtGameOver) {
    // With one life left, the single hit below ends the game instead of leading to a respawn.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter("Levels.Level22");
    EXPECT_EQ(named("water")->fill, kWhite);
    EXPECT_TRUE(named("water")->hitTestable);
    engine.advanceMs(2000);
    for (const char* zone : {"water", "water2", "water3", "water4"})
        EXPECT_EQ(named(zone)->fill, (vx::Color{kStructure.r, kStructure.g, kStructure.b, 0.6f})) << zone;
    EXPECT_EQ(named("lava")->fill, kLavaRed) << "the palette leaves lava alone";
    visit().spikeHit();
    // 200 ms from the hit to the start of the game over, then 2000 ms of fading; the 2000 ms after
    // that lead to the menu. White here has alpha 1, so the zones lose their transparency too.
    engine.advanceMs(200 + 2000);
    for (const char* name : {"water", "water2", "lava", "ground"}) EXPECT_EQ(named(name)->fill, kWhite) << name;
    engine.advanceMs(2000);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_F(WaterWorld, LandingOnLavaCostsOneLifeThoughTheGroundIsTouchedToo) {
    enter("Levels.Level22");  // lava from x 80 to 270
    teleport(150, 484);
    ASSERT_TRUE(diesWithin(5));
    EXPECT_EQ(state().numberOfLifes, 4);
    // The loss must also have reached the save file by the time the square is gone, not just the
    // state in memory.
    EXPECT_EQ(readFile("numberOfLifes.json"), "4");
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    // The counter-check: same height, but x 40 is left of the lava's edge at 80. Ten frames on the
    // ground alone do not kill, so the death above came from the lava.
    teleport(40, 484);  // bare ground left of the lava
    EXPECT_FALSE(diesWithin(10));
}

struct WallTouch {
    std::string scene;
    float x;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WallTouch.
void PrintTo(const WallTouch& c, std::ostream* os) { *os << c.scene << " x " << c.x; }

// WaterWorld already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring that base in a second time.
class DeadlyWalls : public WaterWorld, public ::testing::WithParamInterface<WallTouch> {};

TEST_P(DeadlyWalls, KillWithNoWalljump) {
    enter(GetParam().scene);
    teleport(GetParam().x, 300);
    ASSERT_TRUE(diesWithin(5));
    EXPECT_EQ(state().numberOfLifes, 4);
}

// The two x values mirror each other about x 160, 142 to either side, so each floor is tried at
// its left and its right wall.
INSTANTIATE_TEST_SUITE_P(BothWalls, DeadlyWalls,
                         ::testing::Values(WallTouch{"Levels.Level28", 18}, WallTouch{"Levels.Level28", 302},
                                           WallTouch{"Levels.Level29", 18}, WallTouch{"Levels.Level29", 302}),
                         gametest::NamedAsPrinted{});

TEST_F(WaterWorld, DeadlyWallsAreRedUnderTheRoofAndTurnWhiteAtGameOver) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter("Levels.Level28");
    const std::vector<std::string> order = drawingOrder();
    // Only the first five entries are compared. The walls come before the roof and the ground, so
    // these are drawn over the walls' ends.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 5),
              (std::vector<std::string>{"BackGround", "wallLeft", "wallRight", "roof", "ground"}));
    EXPECT_EQ(named("wallRight")->x, 355);
    EXPECT_EQ(named("wallRight")->y, 200);
    engine.advanceMs(2000);
    // The deadly walls take the lava's red, while the roof and ground beside them take the
    // structure colour, so the player can tell which surfaces kill.
    EXPECT_EQ(named("wallLeft")->fill, kLavaRed);
    EXPECT_EQ(named("wallRight")->fill, kLavaRed);
    EXPECT_EQ(named("roof")->fill, kStructure);
    EXPECT_EQ(named("ground")->fill, kStructure);
    visit().spikeHit();
    engine.advanceMs(200 + 2000);
    for (const char* name : {"wallLeft", "wallRight", "lava", "water"}) EXPECT_EQ(named(name)->fill, kWhite) << name;
}

}  // namespace
