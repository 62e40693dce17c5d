// Darkness zones on "Floor 7": black sensors that clear while the square is
// inside, darken as it leaves and at every death, always ending at the alpha
// of their latest event.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/floors/mechanics/darkness_zones.h"
#include "tests/game/floors/floor_fixture.h"

namespace {

using floortest::FloorTest;

// The constructor enters the floor, so a test that needs its own level record cannot use this
// fixture.
class Darkness : public FloorTest {
protected:
    Darkness() { enter("Levels.Level6"); }

    // Needs the zone to exist. After the teardown, look it up with named() and compare with null
    // instead.
    float alpha(const std::string& zone) { return named(zone)->alpha; }
    // Position in the drawing order, where a greater value is drawn later and so on top. A name
    // that is not in the list gets the list's size and would count as topmost.
    std::ptrdiff_t drawnAt(const std::string& name) {
        const std::vector<std::string> order = drawingOrder();
        return std::find(order.begin(), order.end(), name) - order.begin();
    }
    // Inside Darkness1, clear of platforms and spikes; it bounces on platform2
    // without leaving the zone.
    void intoDarkness1() { teleport(200, 320); }
    // By the left wall, beside platform2: outside both zones.
    void outOfTheZones() { teleport(40, 450); }
};

TEST_F(Darkness, ZonesAreBlackSensorsDrawnOverWhatTheyHide) {
    for (const char* zone : {"Darkness1", "Darkness2"}) {
        SCOPED_TRACE(zone);
        EXPECT_EQ(named(zone)->fill, (vx::Color{0, 0, 0, 1}));
        EXPECT_EQ(alpha(zone), 1);
        const vx::BodyDef* body = engine.physics.bodyDef(visit().objects()[zone]);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->type, vx::BodyType::Kinematic);
        EXPECT_TRUE(body->sensor);
        EXPECT_EQ(body->myName, zone);
        EXPECT_GT(drawnAt(zone), drawnAt("spike6"));
        EXPECT_LT(drawnAt(zone), drawnAt("coin1")) << "the diamond lies outside both zones, in sight";
        EXPECT_GT(drawnAt(zone), drawnAt("player")) << "the square of the start is drawn under the zones";
    }
    // Looked at again after 2000 ms, because a tint that fades in from the show would not be
    // visible in the first check.
    engine.advanceMs(2000);
    EXPECT_EQ(named("Darkness1")->fill, (vx::Color{0, 0, 0, 1})) << "the world palette leaves them black";
}

TEST_F(Darkness, AZoneClearsWhileTheSquareIsInsideAndOnlyThatZone) {
    intoDarkness1();
    // Ten frames are about 167 ms, inside the 300 ms fade, so the alpha must lie between its ends.
    engine.advanceFrames(10);
    EXPECT_GT(alpha("Darkness1"), 0);
    EXPECT_LT(alpha("Darkness1"), 1) << "a 300 ms fade";
    engine.advanceMs(300);
    EXPECT_EQ(alpha("Darkness1"), 0);
    EXPECT_EQ(alpha("Darkness2"), 1);
    engine.advanceMs(1000);
    EXPECT_EQ(alpha("Darkness1"), 0) << "bouncing inside keeps it clear";

    outOfTheZones();
    // 320 ms is the fade plus a little over one frame for the event to arrive.
    engine.advanceMs(320);
    EXPECT_EQ(alpha("Darkness1"), 1);
    EXPECT_EQ(engine.physics.bodyDef(visit().objects()["Darkness1"])->sensor, true) << "still reporting when dark";
    intoDarkness1();
    engine.advanceMs(320);
    EXPECT_EQ(alpha("Darkness1"), 0) << "and when clear it reports again";
}

TEST_F(Darkness, InAndOutWithinTheFadeEndsDarkTheLatestFadeTakingOver) {
    intoDarkness1();
    // Six frames are about 100 ms, a third of the fade, so the square leaves while the zone is
    // still clearing.
    engine.advanceFrames(6);
    const float halfway = alpha("Darkness1");
    ASSERT_LT(halfway, 1);
    outOfTheZones();
    engine.advanceFrames(2);
    const float turned = alpha("Darkness1");
    EXPECT_NEAR(turned, halfway, 0.1f) << "turned back from where it was, no jump";
    engine.advanceFrames(3);
    EXPECT_GT(alpha("Darkness1"), turned);
    EXPECT_LT(alpha("Darkness1"), 1);
    // By now the first fade would also have run its full 300 ms. Had it not been replaced, it
    // could have pulled the alpha back to 0.
    engine.advanceMs(300);
    EXPECT_EQ(alpha("Darkness1"), 1);
}

TEST_F(Darkness, ADeathOnAHiddenSpikeDarkensTheZoneAgainAndTheRespawnIsDrawnAbove) {
    intoDarkness1();
    engine.advanceMs(400);
    ASSERT_EQ(alpha("Darkness1"), 0);
    teleportOnto("spike5");
    // Two frames let the physics report the contact and the death remove the square.
    engine.advanceFrames(2);
    ASSERT_EQ(square(), nullptr);
    ASSERT_EQ(state().numberOfLifes, 4);
    // The square returns 200 ms after the death while the fade takes 300, so the zone is caught
    // about two thirds of the way back.
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, visit().record().respawn->x);
    EXPECT_GT(alpha("Darkness1"), 0.5f) << "on its way back when the square reappears";
    EXPECT_LT(alpha("Darkness1"), 1);
    // The respawned square lies above the zones, whereas the square of the start lies under them.
    EXPECT_GT(drawnAt("player"), drawnAt("Darkness1"));
    EXPECT_GT(drawnAt("player"), drawnAt("Darkness2"));
    // 200 + 120 ms passes the end of the 300 ms fade.
    engine.advanceMs(120);
    EXPECT_EQ(alpha("Darkness1"), 1);
    EXPECT_EQ(alpha("Darkness2"), 1);
}

TEST_F(Darkness, ADeathOutsideEveryZoneSendsEveryZoneToAlphaOne) {
    // Set by hand to two different values. The square has entered neither zone, so no leaving
    // event can darken them and the change must come from the death.
    named("Darkness1")->alpha = 0.2f;
    named("Darkness2")->alpha = 0.6f;
    teleportOnto("spike4");
    engine.advanceFrames(2);
    ASSERT_EQ(state().numberOfLifes, 4);
    engine.advanceMs(300);
    EXPECT_EQ(alpha("Darkness1"), 1);
    EXPECT_EQ(alpha("Darkness2"), 1);
}

TEST_F(Darkness, TheExitLeavesAZoneAsItIsUntilTheTeardown) {
    intoDarkness1();
    engine.advanceMs(400);
    visit().CollisionGate2();
    // The floor is torn down 1000 ms after the gate, so 900 ms is still before it and the next 100
    // ms reach it.
    engine.advanceMs(900);
    EXPECT_EQ(alpha("Darkness1"), 0);
    engine.advanceMs(100);
    EXPECT_EQ(named("Darkness1"), nullptr);
}

TEST_F(Darkness, GameOverWhitensTheZonesWithTheFloor) {
    // With one life left, the next death is the last.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    teleportOnto("spike3");
    engine.advanceFrames(2);
    // 200 ms until the respawn finds no life left, then 2000 ms for the fade to white.
    engine.advanceMs(200 + 2000);
    EXPECT_EQ(named("Darkness1")->fill, (vx::Color{1, 1, 1, 1}));
    EXPECT_EQ(named("Darkness2")->fill, (vx::Color{1, 1, 1, 1}));
}

// Built on FloorTest, because the Darkness constructor would enter the floor before the record
// below is defined.
TEST_F(FloorTest, AZoneTheObjectListLacksIsNamedOnceAndTheOthersWork) {
    game::LevelRecord r = game::climbLevel(6);
    r.start = {160, 500};
    r.objects = {game::darknessZone("Darkness1", {100, 100}, {160, 300})};
    // The missing zone comes first, so the test also shows that failing to find it does not end
    // the setup of the zones after it.
    r.mechanics = {game::darknessZones({"Darkness9", "Darkness1"})};
    game::defineLevelScene(*game, r);
    expectLogLine("no darkness zone Darkness9");
    // Capture has to start before the floor is entered, since the line is logged while the
    // mechanic is set up.
    captureStderr();
    enter("Levels.Level6");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Each log line ends in a newline, so one newline means one report.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("Darkness9"), std::string::npos);
    teleport(160, 300);
    engine.advanceMs(400);
    EXPECT_EQ(named("Darkness1")->alpha, 0);
}

}  // namespace
