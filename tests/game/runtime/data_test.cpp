/*
 * Checks that climb and descend progress and the climb-done flag survive a trip through their
 * files. Starting the data module leaves progress unset, and only the load calls bring values in,
 * so the tests start it before they touch state. Missing, empty and unwritable storage are covered
 * beside the normal round trip.
 */
#include "game/runtime/data.h"

#include "game/runtime/ClimbDone.h"
#include "tests/game/runtime/game_fixture.h"

namespace {

using DataTest = gametest::GameTest;

TEST_F(DataTest, ProgressStartsNotSetAndReadsNoFile) {
    writeFile("UnlockedLevels.json", "12");
    game->startData();
    EXPECT_EQ(state().UnlockedLevels, std::nullopt);
    EXPECT_EQ(state().UnlockedLevelsDec, std::nullopt);
    game->data().loadUnlockedLevel();
    EXPECT_EQ(state().UnlockedLevels, 12);
}

TEST_F(DataTest, ClimbAndDescendProgressPersistInTheirOwnFiles) {
    game->startData();  // starting it resets the progress
    // The two values differ, so a save or load that mixed up the two files would show.
    state().UnlockedLevels = 49;
    game->data().saveUnlockedLevel();
    state().UnlockedLevelsDec = 22;
    game->data().saveUnlockedLevelDec();
    EXPECT_EQ(readFile("UnlockedLevels.json"), "49");
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "22");

    // Clearing memory first means the values found below can only have come from the files.
    state().UnlockedLevels.reset();
    state().UnlockedLevelsDec.reset();
    game->data().loadUnlockedLevel();
    game->data().loadUnlockedLevelDec();
    EXPECT_EQ(state().UnlockedLevels, 49);
    EXPECT_EQ(state().UnlockedLevelsDec, 22);
}

TEST_F(DataTest, FirstDescendFloorAgainCreatesTheFileWithZero) {
    game->startData();  // starting it resets the progress
    ASSERT_FALSE(fileExists("UnlockedLevelsDec.json"));
    // The 9 in memory must give way to 0: with no file present, this load sets the count itself
    // and writes it out.
    state().UnlockedLevelsDec = 9;
    game->data().loadUnlockedLevelFirstDec();
    EXPECT_EQ(state().UnlockedLevelsDec, 0);
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "0");
}

TEST_F(DataTest, FailedSaveKeepsTheValueInMemory) {
    game->startData();  // starting it resets the progress
    breakDocumentsDir();
    state().UnlockedLevels = 5;
    captureStderr();
    game->data().saveUnlockedLevel();
    EXPECT_EQ(gametest::lineCount(testing::internal::GetCapturedStderr()), 1);
    // Nothing was written, so this load finds no value and must leave the 5 alone.
    game->data().loadUnlockedLevel();
    EXPECT_EQ(state().UnlockedLevels, 5);
}

TEST_F(DataTest, ClimbDoneFlagIsSavedAndReadOnALaterLaunch) {
    game->startClimbDone().load();
    EXPECT_EQ(state().Climbdone, std::nullopt);
    game->climbDone().done();
    EXPECT_EQ(state().Climbdone, 1);
    EXPECT_EQ(readFile("Climbdone.json"), "1");

    // A second engine and game share only the documents directory with the first, so the flag can
    // reach them through the file alone. No scenes are defined, since the flag needs none.
    vx::Engine nextLaunch;
    nextLaunch.storage.setDocumentsDir(documents.path);
    game::Game next(nextLaunch, {});
    next.startClimbDone().load();
    EXPECT_EQ(next.state.Climbdone, 1);
}

TEST_F(DataTest, EmptyClimbDoneFileLeavesTheFlagUnset) {
    writeFile("Climbdone.json", "");
    // The log output is captured and dropped: this test checks the flag and makes no claim about
    // what is logged.
    captureStderr();
    game->startClimbDone().load();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(state().Climbdone, std::nullopt);
}

}  // namespace
