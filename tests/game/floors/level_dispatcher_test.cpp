// The two level dispatchers: their full tables, the white cover and the wait,
// the music request after the go-to, the module head, and the ways a bad or
// lagging progress file is met.
#include <gtest/gtest.h>

#include "game/floors/levelChanger.h"
#include "game/floors/levelChanger2.h"
#include "tests/game/floors/floor_fixture.h"

namespace {

using floortest::FloorTest;
using game::WorldTrack;

// One row of a dispatch table: progress from..to, the scene of the first
// progress of the row, the wait and the music.
struct Row {
    // Both ends belong to the row, so a row from 0 to 0 stands for one progress value.
    int from, to;
    std::string firstScene, firstLabel;
    double waitMs;
    WorldTrack track;
};

// sceneOf works out the scene for each progress, while the row spells out its first scene by hand,
// so a mistake in the naming rule cannot hide in both. The ASSERTs leave only this helper, not the
// test that called it.
void expectRows(const game::DispatcherForm& form, const std::vector<Row>& rows, int entries,
                std::string (*sceneOf)(int)) {
    ASSERT_EQ(form.table.size(), std::size_t(entries));
    for (const Row& row : rows) {
        for (int k = row.from; k <= row.to; ++k) {
            SCOPED_TRACE(form.sceneName + " progress " + std::to_string(k));
            const game::DispatchEntry* e = game::dispatchEntry(form, k);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->scene, sceneOf(k));
            EXPECT_EQ(e->waitMs, row.waitMs);
            EXPECT_EQ(e->track, row.track);
            if (k == row.from) {
                EXPECT_EQ(e->scene, row.firstScene);
                EXPECT_EQ(e->label, row.firstLabel);
            }
        }
    }
}

TEST(ClimbDispatchTable, EveryProgressHasItsSceneWaitAndMusic) {
    // The rows follow on without a gap from 0 to 49 and so make up the 50 entries, which leaves no
    // room for an entry that no row checks. The longer wait begins at 13, inside the second
    // track's stretch, so wait and music change at different floors.
    expectRows(game::levelChanger(),
               {{0, 0, "ClimbStart", "Floor 1", 300, WorldTrack::Third},
                {1, 9, "Levels.Level1", "Floor 2", 300, WorldTrack::Third},
                {10, 12, "Levels.Level10", "Floor 11", 300, WorldTrack::Second},
                {13, 19, "Levels.Level13", "Floor 14", 1000, WorldTrack::Second},
                {20, 29, "Levels.Level20", "Floor 21", 1000, WorldTrack::Fourth},
                {30, 39, "Levels.Level30", "Floor 31", 1000, WorldTrack::Fifth},
                {40, 48, "Levels.Level40", "Floor 41", 1000, WorldTrack::Sixth},
                {49, 49, "Levels.Level49", "Top Floor", 1000, WorldTrack::Ending}},
               50, [](int k) { return k == 0 ? std::string("ClimbStart") : "Levels.Level" + std::to_string(k); });
}

TEST(DescendDispatchTable, EveryProgressHasItsSceneWaitAndMusic) {
    // Progress counts from 0 but the scenes from 1, so progress k opens scene k + 1: 11 opens
    // Level12Dec. In the climb, progress k opens scene k.
    expectRows(game::levelChanger2(),
               {{0, 0, "LevelDec.Level1Dec", "Floor 0", 300, WorldTrack::Third},
                {1, 10, "LevelDec.Level2Dec", "Floor -1", 300, WorldTrack::Third},
                {11, 12, "LevelDec.Level12Dec", "Floor -11", 300, WorldTrack::Seventh},
                {13, 20, "LevelDec.Level14Dec", "Floor -13", 1000, WorldTrack::Seventh},
                {21, 21, "LevelDec.Level22Dec", "Floor -21", 1000, WorldTrack::Seventh},
                {22, 22, "LevelDec.Level23Dec", "Bottom floor", 1000, WorldTrack::Seventh}},
               23, [](int k) { return "LevelDec.Level" + std::to_string(k + 1) + "Dec"; });
}

TEST(DispatchTables, MatchNothingOutsideTheirRange) {
    // Not set, one below the first entry and one past the last: each must give a null pointer,
    // which the dispatcher can tell from a real entry.
    for (std::optional<int> k : {std::optional<int>{}, std::optional<int>{-1}, std::optional<int>{50}})
        EXPECT_EQ(game::dispatchEntry(game::levelChanger(), k), nullptr);
    EXPECT_EQ(game::dispatchEntry(game::levelChanger2(), 23), nullptr);
}

// ---- dispatching --------------------------------------------------------------------

class Dispatcher : public FloorTest {
protected:
    // Sets the file and the value in memory together. A test that wants the two to differ changes
    // one of them after this call.
    void setClimb(std::optional<int> k) { setSaved(game::savedFiles::UnlockedLevels, state().UnlockedLevels, k); }
    void setDescend(std::optional<int> k) {
        setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, k);
    }
    // Looks for a request, whether or not it started the track: a play request for a track already
    // running counts too.
    bool played(int channel, const std::string& file) {
        for (const vx::AudioRequest& r : engine.audio.log())
            if (r.op == "play" && r.channel == channel && r.file == file) return true;
        return false;
    }
};

// The wait is held in frames so that the test can stop exactly one frame before it ends.
struct DispatchCase {
    const char* dispatcher;
    int progress;
    const char* scene;
    int waitFrames;  // 300 ms = 18 frames, 1000 ms = 60
    int channel;
    const char* track;
};
void PrintTo(const DispatchCase& c, std::ostream* os) {
    *os << c.dispatcher << " at " << c.progress << " starts " << c.scene;
}

class DispatchCases : public Dispatcher, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchCases, CoversTheScreenWaitsThenGoesAndAsksForTheTrack) {
    const DispatchCase& c = GetParam();
    // A floor not built yet is stood in for, so the table's road is followed to its end.
    if (!engine.scenes.isDefined(c.scene)) standIn(c.scene);
    // Chooses which progress to set by the dispatcher's name. The std::string makes == compare the
    // text, as two const char* would be compared by address.
    std::string(c.dispatcher) == "levelChanger" ? setClimb(c.progress) : setDescend(c.progress);
    engine.scenes.gotoScene(c.dispatcher);
    ASSERT_EQ(engine.scenes.current(), c.dispatcher);
    // The last name in drawing order lies on top, so the cover hides everything else on the
    // screen.
    EXPECT_EQ(drawingOrder().back(), "whiteCover");
    EXPECT_EQ(named("whiteCover")->width, 1000);
    EXPECT_EQ(named("whiteCover")->y, 160);
    // Stops one frame short to pin the wait from both sides: at 300 ms the dispatcher is still
    // current after 17 frames and gone after the 18th.
    engine.advanceFrames(c.waitFrames - 1);
    EXPECT_EQ(engine.scenes.current(), c.dispatcher);
    engine.advanceFrames(1);
    EXPECT_EQ(engine.scenes.current(), c.scene);
    EXPECT_EQ(named("whiteCover"), nullptr);
    // The track is asked for only after the scene change, so a little more time must pass before
    // the log can hold the request.
    engine.advanceMs(20);
    EXPECT_TRUE(played(c.channel, c.track));
}

// The rows stand at the edges of the tables: 9 and 10 for a change of track, 12 and 13 for the
// change of wait, 48 and 49 for the last floor. The names come out as levelChanger_12, since
// googletest allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Tables, DispatchCases,
    ::testing::Values(DispatchCase{"levelChanger", 0, "ClimbStart", 18, 5, "stage3.mp3"},
                      DispatchCase{"levelChanger", 4, "Levels.Level4", 18, 5, "stage3.mp3"},
                      DispatchCase{"levelChanger", 9, "Levels.Level9", 18, 5, "stage3.mp3"},
                      DispatchCase{"levelChanger", 10, "Levels.Level10", 18, 4, "second.mp3"},
                      DispatchCase{"levelChanger", 12, "Levels.Level12", 18, 4, "second.mp3"},
                      DispatchCase{"levelChanger", 13, "Levels.Level13", 60, 4, "second.mp3"},
                      DispatchCase{"levelChanger", 20, "Levels.Level20", 60, 6, "Stage4.mp3"},
                      DispatchCase{"levelChanger", 39, "Levels.Level39", 60, 7, "stage5.mp3"},
                      DispatchCase{"levelChanger", 48, "Levels.Level48", 60, 8, "stage6.mp3"},
                      DispatchCase{"levelChanger", 49, "Levels.Level49", 60, 16, "Ending.mp3"},
                      DispatchCase{"levelChanger2", 0, "LevelDec.Level1Dec", 18, 5, "stage3.mp3"},
                      DispatchCase{"levelChanger2", 10, "LevelDec.Level11Dec", 18, 5, "stage3.mp3"},
                      DispatchCase{"levelChanger2", 11, "LevelDec.Level12Dec", 18, 10, "redLevel.mp3"},
                      DispatchCase{"levelChanger2", 12, "LevelDec.Level13Dec", 18, 10, "redLevel.mp3"},
                      DispatchCase{"levelChanger2", 13, "LevelDec.Level14Dec", 60, 10, "redLevel.mp3"},
                      DispatchCase{"levelChanger2", 22, "LevelDec.Level23Dec", 60, 10, "redLevel.mp3"}),
    [](const auto& info) { return std::string(info.param.dispatcher) + "_" + std::to_string(info.param.progress); });

TEST_F(Dispatcher, ModuleLoadUnloadsTheMenuScenesAndResetsGravity) {
    setClimb(1);
    for (const char* from : {"menu", "menuLoad"}) {
        SCOPED_TRACE(from);
        // The module head runs only when the scene is loaded. Without this the second turn could
        // find the dispatcher still loaded and check nothing.
        engine.scenes.removeScene("levelChanger");
        engine.scenes.gotoScene(from);
        ASSERT_TRUE(engine.scenes.isLoaded(from));
        // A gravity unlike the expected one, so that (0, 20) can only have been put there by the
        // dispatcher.
        engine.physics.setGravity(0, -30);
        engine.scenes.gotoScene("levelChanger");
        EXPECT_FALSE(engine.scenes.isLoaded("menu"));
        EXPECT_FALSE(engine.scenes.isLoaded("menuLoad"));
        EXPECT_EQ(engine.physics.gravity(), (vx::Vec2{0, 20}));
    }
}

TEST_F(Dispatcher, WithinAWorldTheTrackPlaysOnWithoutANewFadeIn) {
    setClimb(1);
    engine.scenes.gotoScene("levelChanger");
    // Covers the 300 ms wait at this progress and leaves time for the music request that follows
    // the scene change.
    engine.advanceMs(400);
    ASSERT_EQ(engine.scenes.current(), "Levels.Level1");
    // Marks the end of the log so far. The first dispatch did start the track, and its request
    // must not be counted with those of the second.
    const std::size_t startedBefore = engine.audio.log().size();
    setClimb(2);
    engine.scenes.gotoScene("levelChanger");
    engine.advanceMs(400);
    ASSERT_EQ(engine.scenes.current(), "Levels.Level2");
    for (std::size_t i = startedBefore; i < engine.audio.log().size(); ++i) {
        const vx::AudioRequest& r = engine.audio.log()[i];
        // The second dispatch may ask for the track again. What matters is that the request did
        // not start it anew, while channel 5 went on playing.
        if (r.op == "play") {
            EXPECT_FALSE(r.started) << "the running track is not restarted";
        }
    }
    EXPECT_EQ(engine.audio.state(5), vx::ChannelState::Playing);
}

// Back to the menu the one way back from play: through the return-to-menu scene.
TEST_F(Dispatcher, ProgressThatNamesNoFloorSaysSoOnceAndGoesBackToTheMenu) {
    for (std::optional<int> k : {std::optional<int>{}, std::optional<int>{50}}) {
        SCOPED_TRACE(k ? std::to_string(*k) : "not set");
        // Leaves the scene in which the turn before ended, so that menuLoad as the current scene
        // is the work of this turn.
        engine.scenes.gotoScene("splashScreen");
        state().UnlockedLevels = k;
        // With the file gone, memory alone decides: nothing at all on the first turn, and on the
        // second 50, one past the last entry. No run marker is set here, so the progress is not
        // counted as 0 as it is during a run.
        std::filesystem::remove(documents.path / "UnlockedLevels.json");
        captureStderr();
        engine.scenes.gotoScene("levelChanger");
        const std::string err = ::testing::internal::GetCapturedStderr();
        // Counts line ends, so exactly one message may be written, and the next check wants the
        // dispatcher's name in it.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("levelChanger"), std::string::npos);
        EXPECT_EQ(engine.scenes.current(), "menuLoad");
        EXPECT_EQ(named("whiteCover"), nullptr);
        // Unloaded so that the second turn loads the dispatcher afresh.
        engine.scenes.removeScene("levelChanger");
    }
}

// No damaged or missing progress file may lock a run out of its floors.
struct LostProgress {
    const char* name;
    const char* dispatcher;
    const char* file;
    const char* text;  // nullptr: no file
    const char* floor;
};

void PrintTo(const LostProgress& c, std::ostream* os) { *os << c.name; }

class ProgressLostDuringARun : public FloorTest, public testing::WithParamInterface<LostProgress> {};

// Unlike the test before it, this one has a run going on, so lost progress opens the first floor
// of the dispatcher's form instead of the menu.
TEST_P(ProgressLostDuringARun, CountsAsZeroWithOneLine) {
    const LostProgress& c = GetParam();
    if (!engine.scenes.isDefined(c.floor)) standIn(c.floor);
    // A run marker that is set is what tells the dispatcher that a run is on.
    setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    std::filesystem::remove(documents.path / c.file);
    // Written straight to the file, so damaged text reaches the dispatcher just as it stands.
    if (c.text) std::ofstream(documents.path / c.file) << c.text;
    captureStderr();
    engine.scenes.gotoScene(c.dispatcher);
    // Taken before the wait, so lines written later by the floor are not counted with the
    // dispatcher's own.
    const std::string err = ::testing::internal::GetCapturedStderr();
    engine.advanceMs(300);
    EXPECT_EQ(engine.scenes.current(), c.floor);
    // A bad file gives two lines, one that names the file and one that says the progress counts as
    // 0. A missing file gives only the second.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.text ? 2 : 1) << err;
    EXPECT_NE(err.find(std::string(c.dispatcher) + ": progress not set while a run is on; counted as 0"),
              std::string::npos)
        << err;
    if (c.text) {
        EXPECT_NE(err.find(c.file), std::string::npos) << "the bad file is named: " << err;
    }
}

// Each way of losing progress has its case: no file, text that does not parse, a JSON string where
// a number belongs, and numbers outside the table. The climb ends at 49, so 50 is the first value
// too high.
INSTANTIATE_TEST_SUITE_P(
    Dispatcher, ProgressLostDuringARun,
    testing::Values(
        LostProgress{"ClimbWithoutAFile", "levelChanger", "UnlockedLevels.json", nullptr, "ClimbStart"},
        LostProgress{"ClimbDamaged", "levelChanger", "UnlockedLevels.json", "{ damaged", "ClimbStart"},
        LostProgress{"ClimbText", "levelChanger", "UnlockedLevels.json", "\"12\"", "ClimbStart"},
        LostProgress{"ClimbOutOfRange", "levelChanger", "UnlockedLevels.json", "50", "ClimbStart"},
        LostProgress{"DescendWithoutAFile", "levelChanger2", "UnlockedLevelsDec.json", nullptr, "LevelDec.Level1Dec"},
        LostProgress{"DescendOutOfRange", "levelChanger2", "UnlockedLevelsDec.json", "-4", "LevelDec.Level1Dec"}),
    [](const testing::TestParamInfo<LostProgress>& info) { return std::string(info.param.name); });

TEST_F(Dispatcher, DescendProgressBeyondTheBottomGoesBackToTheMenu) {
    setDescend(23);  // the file refuses it: progress not set
    captureStderr();
    // No run marker is set here, so the refused progress leads to the menu and is not counted as
    // 0.
    engine.scenes.gotoScene("levelChanger2");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
}

TEST_F(Dispatcher, ProgressInMemoryAheadOfTheFileWins) {
    setClimb(1);
    state().UnlockedLevels = 2;  // the last exit's save failed
    engine.scenes.gotoScene("levelChanger");
    // The file says 1 and memory 2, and the floor for 2 opens. The test after this one turns the
    // two round, and the greater value wins there as well.
    engine.advanceMs(300);
    EXPECT_EQ(engine.scenes.current(), "Levels.Level2");
}

TEST_F(Dispatcher, TheFileWinsOverProgressInMemoryBehindIt) {
    setClimb(3);
    // Puts memory behind the file, 1 against 3.
    state().UnlockedLevels = 1;
    engine.scenes.gotoScene("levelChanger");
    engine.advanceMs(300);
    EXPECT_EQ(engine.scenes.current(), "Levels.Level3");
}

TEST_F(Dispatcher, AFailedSaveAtTheExitDoesNotReplayTheWonFloor) {
    setClimb(1);
    engine.scenes.gotoScene("levelChanger");
    engine.advanceMs(300);
    ASSERT_EQ(engine.scenes.current(), "Levels.Level1");
    // Done only once the floor is entered, so the dispatcher's first reading still finds its file
    // and only the save at the exit fails.
    breakDocumentsDir();
    teleportOnto("gate3");
    engine.advanceFrames(2);
    captureStderr();
    // The floor's gate delay of 1000 ms and then the dispatcher's wait of 300 ms.
    engine.advanceMs(1300);
    ::testing::internal::GetCapturedStderr();
    // The file could not be written and memory is ahead of it at 2, so the next floor opens and
    // not the one just won.
    EXPECT_EQ(engine.scenes.current(), "Levels.Level2");
    EXPECT_EQ(named("whiteCover"), nullptr);
}

TEST_F(Dispatcher, EachEntryLoadsItAfreshWithItsLeaveGuardAtOne) {
    setClimb(1);
    engine.scenes.gotoScene("levelChanger");
    // The shared pointer keeps this dispatcher alive after its scene is unloaded, so its guard can
    // still be read at the end. The cast gives null if the scene is of another type.
    auto first = std::dynamic_pointer_cast<game::LevelDispatcher>(engine.scenes.scene("levelChanger"));
    ASSERT_NE(first, nullptr);
    // The guard stands at 1 for as long as the dispatcher waits, and unloading brings it to 0.
    EXPECT_EQ(first->leaveGuard(), 1);
    engine.advanceMs(300);
    EXPECT_EQ(first->leaveGuard(), 0) << "unloaded, and its guard cleared, by the floor it opened";
    EXPECT_FALSE(engine.scenes.isLoaded("levelChanger"));
}

}  // namespace
