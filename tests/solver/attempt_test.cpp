// Sessions and attempts: a floor starts as a run that reached it, an attempt
// ends at a death or a win, and the first floor's card is tapped away.
#include "tools/solver/attempt.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/floors/level_catalog.h"
#include "tests/solver/tiny_floors.h"
#include "tools/solver/archive.h"
#include "tools/solver/scratch_dir.h"

namespace solver {
namespace {

// gtest builds a new fixture for each test, so tests share no documents folder; sessions and
// attempts within one test do share it when they are given its path.
class AttemptTest : public testing::Test {
protected:
    ScratchDir documents;
    game::LevelRecord step = solvertest::stepFloor();
};

TEST_F(AttemptTest, AFloorStartsWithItsProgressFullLivesAndTheSquareAtTheStart) {
    FloorSession session(step, documents.path());
    EXPECT_EQ(session.engine.scenes.current(), "SolverTest.Step");
    EXPECT_EQ(session.game->state.UnlockedLevels, 1);
    EXPECT_EQ(session.game->state.numberOfLifes, kStartLives);
    // Stops here if the square is missing, because the next lines dereference it.
    ASSERT_NE(session.square(), nullptr);
    EXPECT_EQ(session.square()->x, 160);
    EXPECT_EQ(session.square()->y, 480);
    EXPECT_EQ(session.standing().lives, kStartLives);
    EXPECT_EQ(nextScene(step), "Levels.Level2");
}

TEST_F(AttemptTest, AStartUndoesWhatAnEarlierAttemptLeftInTheDocuments) {
    {
        // The inner block destroys this attempt before the next session opens the same folder, so
        // only what it left on disk can carry over.
        Attempt dying(floorStart(step), documents.path());
        ASSERT_EQ(dying.play({{Hold::Right, 120}}), Outcome::Died);
    }
    FloorSession again(step, documents.path());
    EXPECT_EQ(again.game->state.numberOfLifes, kStartLives);
}

TEST_F(AttemptTest, AnAttemptInMemoryPlaysAsOneOnTheDiskAndWritesNothing) {
    // The square dies during the first hold, so the second is never reached; it is there to show
    // that both attempts stop at the same point.
    const Segments holds{{Hold::Right, 120}, {Hold::Left, 50}};
    Attempt onDisk(floorStart(step), documents.path());
    Attempt inMemory(floorStart(step), Documents::inMemory());
    EXPECT_EQ(inMemory.play(holds), onDisk.play(holds));
    EXPECT_EQ(inMemory.frame(), onDisk.frame());
    EXPECT_EQ(inMemory.session().standing().lives, onDisk.session().standing().lives);
    // Without this the comparisons above would also hold if neither attempt had counted the death.
    EXPECT_LT(inMemory.session().standing().lives, kStartLives) << "the death was saved";
    EXPECT_EQ(inMemory.session().engine.storage.load("numberOfLifes.json"), onDisk.session().standing().lives);
}

TEST_F(AttemptTest, AnAttemptEndsAtADeathAndSeesEveryFrameBeforeIt) {
    Attempt attempt(floorStart(step), documents.path());
    int seen = 0;
    float lastX = 0;
    EXPECT_EQ(attempt.play({{Hold::Right, 120}, {Hold::Left, 50}},
                           [&](const FrameState& s) {
                               // Counting up before comparing demands frame numbers 1, 2, 3 and so
                               // on, with no gap or repeat.
                               EXPECT_EQ(s.frame, ++seen);
                               lastX = s.x;
                           }),
              Outcome::Died);
    // The frame of the death is counted but not handed to the callback: if the last one seen were
    // 60, frame() would be 61.
    EXPECT_EQ(attempt.frame(), seen + 1);
    EXPECT_LT(attempt.frame(), 120);
    EXPECT_GT(lastX, 205);  // it walked into the spike column
    // Playing on after the end returns the same outcome and advances no frame, so a caller may
    // pass further holds without checking first.
    EXPECT_EQ(attempt.play({{Hold::Left, 10}}), Outcome::Died);
    EXPECT_EQ(attempt.frame(), seen + 1);
}

TEST_F(AttemptTest, StandingStillKeepsBouncingInPlay) {
    Attempt attempt(floorStart(step), documents.path());
    // y grows downwards, so the highest point is the smallest y. From 480 the two bounds below
    // accept a rise of between 35 and 50 units.
    float highest = 480;
    EXPECT_EQ(attempt.play({{Hold::None, 200}}, [&](const FrameState& s) { highest = std::min(highest, s.y); }),
              Outcome::Playing);
    EXPECT_EQ(attempt.frame(), 200);
    EXPECT_LT(highest, 445);  // a bounce rises well over 40 units
    EXPECT_GT(highest, 430);
}

TEST_F(AttemptTest, TheFirstFloorsOpeningTapsTheCardAwayAndOthersHaveNone) {
    std::ostringstream err;
    const std::optional<game::LevelRecord> first = game::levelRecord("ClimbStart");
    ASSERT_TRUE(first);
    FloorStart start = floorStart(*first);
    const auto opening = findOpening(start, documents.path(), err);
    ASSERT_TRUE(opening) << err.str();
    // The size is asserted before the middle command is indexed below.
    ASSERT_EQ(opening->size(), 3u);
    EXPECT_EQ((*opening)[1].type, vx::headless::ScriptCommand::Type::Tap);
    // The opening must be in the start before the attempt is made from it, or the card would still
    // be up when the hold begins.
    start.opening = *opening;
    Attempt attempt(start, documents.path());
    EXPECT_EQ(attempt.play({{Hold::Right, 10}}), Outcome::Playing);
    EXPECT_GT(attempt.session().square()->x, first->start.x) << "the keys steer again after the tap";

    // A floor that needs no opening gives an empty list, which is different from nullopt, the
    // result when the search fails.
    const auto none = findOpening(floorStart(step), documents.path(), err);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(AttemptTest, TheMovingPartsTellAPressedButtonFromAnUntouchedOneButNotWhereTheSquareIs) {
    const std::optional<game::LevelRecord> pillarFloor = game::levelRecord("Levels.Level27");
    ASSERT_TRUE(pillarFloor);
    FloorSession session(*pillarFloor, documents.path());
    // The baseline is taken before anything has moved; both later values are compared with it.
    const std::uint64_t raised = movingParts(session);
    vx::DisplayObject& square = *session.engine.display.get(session.game->state.player);
    // The square is moved directly, without keys, and one frame is run so that the engine has
    // worked with the new position before the parts are read again.
    square.x += 5;
    session.engine.advanceFrames(1);
    EXPECT_EQ(movingParts(session), raised) << "the square is not one of the parts";
    square.x = 285, square.y = 474;  // onto the button, which lowers the spiked pillar
    // The button only takes effect as frames run, so time has to pass before the parts can differ.
    session.engine.advanceMs(1500);
    EXPECT_NE(movingParts(session), raised);
    // The other arguments are equal, so only the parts can separate the keys: the same spot with
    // the button pressed and unpressed must count as two states.
    EXPECT_NE(stateKey(100, 100, 0, raised), stateKey(100, 100, 0, movingParts(session)));
}

}  // namespace
}  // namespace solver
