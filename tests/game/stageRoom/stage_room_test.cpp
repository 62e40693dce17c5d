// The stage room through its host: the room, the diamond's score, the
// teardown, and what happens when objects the operations expect are gone.
#include <string>
#include <vector>

#include "tests/game/stageRoom/stage_room_host.h"

namespace {

using gametest::StageRoomHost;

// Shares its name with the fixture it extends, which it can do because this one sits in the
// unnamed namespace. The host, the room and the square come from the base; only the two helpers
// below are added.
class StageRoomTest : public gametest::StageRoomTest {
protected:
    // The square set down on the current diamond, then taken well away again.
    void touchDiamond() {
        const vx::DisplayObject& coin = object(room().activeCoinObject());
        placeSquare(coin.x, coin.y);
        // Frames have to pass between the two moves: the contact is found by the physics as time
        // advances, so putting the square down and taking it away at once would touch nothing.
        engine.advanceFrames(2);
        placeSquare(StageRoomHost::kSquareX, StageRoomHost::kSquareY);
        engine.advanceFrames(2);
    }
    // Counts names, not objects: each of the 7 room names and 12 stage names adds 1 if it exists,
    // however many objects carry it. 0 therefore means that nothing of the room or a stage is
    // left.
    int roomObjectsLeft() {
        int left = 0;
        for (const auto* names : {&kRoomNames, &kStageNames})
            for (const std::string& name : *names) left += exists(name);
        return left;
    }
};

TEST_F(StageRoomTest, RoomIsBuiltInDrawingOrderInTheGreenPaletteWithoutStageOrDiamond) {
    host.start();
    expectRoomFrame({{"BackGround", 2000, 2000, 0, 0, false, ""},
                     {"wallLeft", 20, 600, -43, 25, true, "wallLeft"},
                     {"roof", 1200, 20, 12, -2, true, ""},
                     {"wallRight", 20, 600, 524, 250, true, "wallRight"},
                     {"wall44", 70, 600, -88, 25, false, ""},
                     {"wall33", 80, 600, 574, 250, false, ""},
                     {"ground", 1070, 50, 60, 320, true, "ground"}},
                    gametest::palettes::kGreen.background, gametest::palettes::kGreen.structure);
    for (const std::string& name : kStageNames) EXPECT_FALSE(exists(name)) << name;
    // 0 stands for no diamond and no stage yet; the diamonds' names count from coin1.
    EXPECT_EQ(room().activeCoin, 0);
    EXPECT_EQ(host.levels.stageNumber(), 0);
}

TEST_F(StageRoomTest, TheRoomsGroundAndWallsBounceTheSquare) {
    host.start();
    engine.advanceFrames(30);
    EXPECT_LT(square().y, StageRoomHost::kSquareY - 10);  // thrown up off the ground
    placeSquare(-33 - 3.5f + 0.5f, 200);                  // against the left wall's face
    engine.advanceFrames(1);
    // y grows downwards, so -200 is a throw upwards. The margin of 15 leaves room for what the
    // frame's own physics step changes.
    EXPECT_NEAR(squareVy(), -200, 15);
}

TEST_F(StageRoomTest, TheDiamondScoresFiveOncePerStageAndTheScoreReadsAsAWholeNumber) {
    host.start();
    // The stages run on in one room without a restart, so the score adds up: 5 after the first, 10
    // after the second, 75 after the fifteenth.
    for (int number = 1; number <= 15; ++number) {
        SCOPED_TRACE(number);
        host.playStage(number);
        EXPECT_EQ(state().hit, false);
        engine.advanceMs(1000);  // the bouncing square may find the diamond first
        // The id is taken before the touch so that the same diamond can be looked at afterwards.
        // If the square has already found it, the touch adds nothing and the sums below still
        // hold.
        const vx::ObjectId coin = room().activeCoinObject();
        touchDiamond();
        EXPECT_EQ(state().points, 5 * number);
        EXPECT_EQ(object(state().pointsText).text, "score: " + std::to_string(5 * number));
        EXPECT_EQ(state().hit, true);
        EXPECT_FALSE(object(coin).visible);
        EXPECT_TRUE(engine.physics.hasBody(coin));  // it stays, hidden, at its spot
        touchDiamond();                             // later contacts score nothing
        EXPECT_EQ(state().points, 5 * number);
        // One sound for each stage so far: the second touch must be silent as well as worth
        // nothing.
        EXPECT_EQ(plays("gateSounds.wav").size(), static_cast<std::size_t>(number));
    }
    EXPECT_EQ(object(state().pointsText).text, "score: 75");
}

TEST_F(StageRoomTest, WithoutTheDiamondListenerTakenOffTheNextStagesDiamondOnlyHides) {
    host.start();
    host.playStage(1);
    touchDiamond();
    // These are the calls of the host's playStage for a second stage, less removeListenersCoins.
    // That call alone makes the difference: without it hit stays true from stage 1, and the new
    // diamond is hidden without adding to the 5 points.
    host.levels.CreateLevelStage(2);
    host.colision.AddListenersStage(2, room());
    host.colision.AddListenersCoins(room());
    const vx::ObjectId coin = room().activeCoinObject();
    touchDiamond();
    EXPECT_EQ(state().points, 5);
    EXPECT_EQ(state().hit, true);
    EXPECT_FALSE(object(coin).visible);
}

TEST_F(StageRoomTest, TheScoreStartsAtZeroWhenTheRoomStartsWhetherOrNotTheMenuSetIt) {
    EXPECT_FALSE(state().points.has_value());  // no menu loaded
    host.start();
    EXPECT_EQ(state().points, 0);
    host.playStage(3);
    touchDiamond();
    EXPECT_EQ(object(state().pointsText).text, "score: 5");

    // Set by hand between two runs of the room on the same host, so the 0 below has to come from
    // start() and not from a fresh game.
    state().points = 40;  // what an earlier room left
    host.end();
    host.start();
    EXPECT_EQ(state().points, 0);
}

TEST_F(StageRoomTest, WithoutAScoreTextTheDiamondStillScoresAndSounds) {
    // Leaves pointsText unset, so the contact has no text to write to and must still add the
    // points and play the sound.
    host.start(false);
    host.playStage(4);
    touchDiamond();
    EXPECT_EQ(state().points, 5);
    EXPECT_EQ(plays("gateSounds.wav").size(), 1u);
}

TEST_F(StageRoomTest, TheMenuProvidesTimeAndPointsWhileItIsLoaded) {
    showMenu();
    engine.advanceFrames(1);
    EXPECT_EQ(state().time, 5);
    EXPECT_EQ(state().points, 0);
    // The menu is left for another scene before it is removed; time and points are expected to be
    // empty again once it is gone.
    engine.scenes.gotoScene("info");
    engine.advanceFrames(2);
    engine.scenes.removeScene("menu");
    EXPECT_FALSE(state().time.has_value());
    EXPECT_FALSE(state().points.has_value());
}

TEST_F(StageRoomTest, DestroyAllTakesEveryRoomObjectAwayAndASecondCallChangesNothing) {
    host.start();
    host.playStage(1);
    // Kept for comparison: destroyAll takes the objects away but leaves the stage number and the
    // diamond's number as they were, so neither tells whether a room is standing.
    const int stage = host.levels.stageNumber(), coin = room().activeCoin;
    host.levels.destroyAll();
    EXPECT_EQ(roomObjectsLeft(), 0);
    EXPECT_EQ(host.levels.stageNumber(), stage);
    EXPECT_EQ(room().activeCoin, coin);
    EXPECT_TRUE(engine.display.exists(state().player));
    // Counted after the first teardown, so the second one is measured against what is left, which
    // includes the square: destroyAll does not take the player away.
    const std::size_t objects = engine.display.objectCount(), bodies = engine.physics.bodyCount();
    EXPECT_EQ(bodies, 1u);  // the square's

    captureStderr();
    host.levels.destroyAll();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(engine.display.objectCount(), objects);
    EXPECT_EQ(engine.physics.bodyCount(), bodies);
}

TEST_F(StageRoomTest, DestroyAllBeforeTheRoomIsBuiltChangesNothing) {
    const std::size_t objects = engine.display.objectCount();
    host.levels.destroyAll();
    EXPECT_EQ(engine.display.objectCount(), objects);
}

TEST_F(StageRoomTest, TheDiamondPlacementBeforeAnyStageDrawsItsSpotAndCreatesNothing) {
    host.start();
    const std::size_t objects = engine.display.objectCount();
    host.levels.CoinLocations();
    EXPECT_EQ(engine.display.objectCount(), objects);
    EXPECT_EQ(room().activeCoin, 0);
    // Not just the active one: every diamond slot must still be empty, as no stage has been
    // created to hold a diamond.
    for (const vx::ObjectId coin : room().coin) EXPECT_FALSE(coin);
}

TEST_F(StageRoomTest, ANewStageTakesThePreviousAwayAtOnceMidSlideAndClearsItsNames) {
    host.start();
    host.playStage(1);
    engine.advanceFrames(30);
    // Taken while stage 1's pieces are still sliding, so the count includes tweens that must not
    // outlive the objects they move.
    const std::size_t tweensBefore = engine.tweens.runningCount();
    host.playStage(9);
    for (const char* gone :
         {"platform1U", "platform2", "platform2U", "platform3", "platform3U", "platform4", "platform4U"})
        EXPECT_FALSE(exists(gone)) << gone;
    EXPECT_EQ(named("platform1").y, 890);  // stage 9's pillar, at its start
    // Slot 0 holds stage 9's only platform, so the check starts at 1. The ids must be cleared as
    // well as the objects removed, or later code would work on platforms that are gone.
    for (std::size_t slot = 1; slot < 4; ++slot) EXPECT_FALSE(room().platform[slot]) << slot;
    for (const vx::ObjectId strip : room().platformU) EXPECT_FALSE(strip);
    // Stage 1's eight slides and palette tweens end with their objects.
    EXPECT_LT(engine.tweens.runningCount(), tweensBefore);
    // Both stages may have drawn the same diamond number, so a check that the name exists could
    // not tell a leftover from the new one. Exactly one object may carry it.
    EXPECT_EQ(allNamed("coin" + std::to_string(room().activeCoin)).size(), 1u);

    host.end();
    EXPECT_EQ(roomObjectsLeft(), 0);
    EXPECT_FALSE(engine.display.exists(state().player));
}

TEST_F(StageRoomTest, RemovingTheListenersLeavesTheRoomAndTheStageWithoutBounce) {
    host.start();
    host.playStage(2);
    engine.advanceMs(1000);
    host.colision.removeEventListeners();
    host.colision.removeListenersCoins();
    for (const char* name : {"ground", "platform1"}) {
        SCOPED_TRACE(name);
        const vx::DisplayObject& piece = named(name);
        // Centre of the square 4 above its resting place. For the ground, centred at 320 and 50
        // high, the top is 295, so the square starts at 287.5 and should come to rest at 291.5.
        const float y = piece.y - piece.height / 2 - 3.5f - 4;
        placeSquare(piece.x + 20, y);
        engine.advanceFrames(1);
        // Put back after one frame, which also clears the speed it picked up, so the 12 frames
        // measure a fall from rest at y.
        placeSquare(piece.x + 20, y);
        engine.advanceFrames(12);
        EXPECT_NEAR(square().y, y + 4, 0.5f);  // landed and stays
    }
    const vx::ObjectId coin = room().activeCoinObject();
    touchDiamond();
    EXPECT_TRUE(object(coin).visible);
    EXPECT_EQ(state().points, 0);
}

TEST_F(StageRoomTest, ListenersAreHungOnlyOnObjectsThatExist) {
    host.start();
    host.playStage(6);
    // The name is built while the diamond still exists, because the expected log line further down
    // needs its number.
    const std::string coin = "coin" + std::to_string(room().activeCoin);
    engine.display.remove(room().activeCoinObject());
    host.colision.removeListenersCoins();
    expectLogLine("colision: no ");
    captureStderr();
    host.colision.AddListenersCoins(room());  // its diamond is gone: nothing to attach
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "colision: no " + coin + " to listen on\n");
    EXPECT_EQ(state().hit, false);

    // Holds the ids from before the removal, so AddListeners is handed a ground that no longer
    // exists. The exact match on the log shows that the other pieces raise no complaint.
    game::TowerFrame frame = room().frame();
    engine.display.remove(frame.ground);
    captureStderr();
    host.colision.AddListeners(frame);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "colision: no ground to listen on\n");
    host.end();
}

TEST_F(StageRoomTest, TheEnemyBounceAndTheDownwardNudgeActOnlyOnWhatExists) {
    host.start();
    // Carries no object ids, so the two handlers can find the square and the enemy only through
    // the game's state.
    const vx::CollisionEvent event{vx::CollisionPhase::Began, {}, {}, "player"};
    game::Colision::CollisionNegative(*game, event);
    EXPECT_EQ(squareVy(), 20);

    game::Colision::CollisionGroundEnemy(*game, event);  // no enemy: nothing
    state().enemy = engine.display.newRect(content(), 100, 100, 7, 7);
    engine.physics.addBody(state().enemy, {.type = vx::BodyType::Dynamic, .myName = "enemy"});
    // The same event as before; only state().enemy has changed. The enemy is thrown up at 240,
    // while the square above was pushed down at 20.
    game::Colision::CollisionGroundEnemy(*game, event);
    EXPECT_EQ(engine.physics.linearVelocity(state().enemy).y, -240);
}

}  // namespace
