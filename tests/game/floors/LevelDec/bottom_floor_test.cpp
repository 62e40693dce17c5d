// The Bottom floor, the end of the game: its build, the finale (the button
// sinks and the closing words rise, once per visit, saving nothing), and the
// game over that takes the words away and sends the descent back to the top.
#include <gtest/gtest.h>

#include "tests/game/floors/floor_fixture.h"
#include "tests/game/floors/floor_names.h"

namespace {

using floortest::concat;
using floortest::FloorTest;
using floortest::Names;
using floortest::numbered;

class BottomFloor : public FloorTest {
protected:
    // 22 is the number the exit of the floor before stores, so this is a descent whose next floor
    // is the Bottom floor. Tests that read the file afterwards expect this 22 unless a game over
    // has reset it.
    BottomFloor() {
        setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, 22);
        setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    }
    // The button's touches are watched only after the scene is entered, since the button is built
    // with the floor. The scene name can be replaced to play another floor the same way.
    void enterFloor(const std::string& scene = "LevelDec.Level23Dec") {
        enter(scene);
        watchTouches("Button223");
        engine.advanceMs(300);
    }
    // A missing object gives -1, which matches none of the heights the tests expect, so the check
    // fails with a readable value instead of dereferencing null.
    float y(const std::string& name) { return named(name) ? named(name)->y : -1; }
    // Drops the square onto the finale button and runs until its first event.
    void touchButton() { touchedAt = touchFrom(270, 470); }
    // Runs whole frames until msAfter milliseconds past the moment from, and does nothing if that
    // time has gone by. Counting from the event itself keeps successive checks from adding up
    // rounding, and the small tolerance avoids an extra frame when the clock lands a hair short.
    void at(double msAfter, double from) {
        while (engine.timeMs() < from + msAfter - 1e-6) engine.advanceFrames(1);
    }
    // Takes a snapshot of the documents folder as "name=content" lines. Comparing two snapshots
    // reveals a file added, removed or rewritten. They are sorted because directory iteration has
    // no fixed order.
    std::vector<std::string> savedFiles() {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(documents.path))
            files.push_back(entry.path().filename().string() + "=" + readFile(entry.path().filename().string()));
        std::sort(files.begin(), files.end());
        return files;
    }
    // Engine time in milliseconds of the button's first touch, set by touchButton() and passed to
    // at() as its starting point.
    double touchedAt = 0;
};

TEST_F(BottomFloor, BuildsInDrawingOrderWithTheWordsBelowTheScreen) {
    enter("LevelDec.Level23Dec");
    EXPECT_EQ(drawingOrder(), concat({floortest::kFrame,
                                      floortest::kSquareFirst,
                                      numbered("platform", 1, 9, true),
                                      {"Button223"},
                                      numbered("spike", 2, 4),
                                      {"lava"},
                                      numbered("lava", 2, 7),
                                      {"textP1"},
                                      floortest::kTopLayer}));
    const vx::DisplayObject& words = *named("textP1");
    EXPECT_EQ(words.text, "Congratulations! \n\n Game Completed!");
    EXPECT_EQ(words.fontSize, 30);
    EXPECT_EQ(words.fill, (vx::Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(words.x, 160);
    EXPECT_EQ(words.y, 700);
    EXPECT_EQ(named("FloorText")->text, "Bottom floor");
    EXPECT_EQ(named("lava")->fill, (vx::Color{0.8f, 0.2f, 0.2f, 1}));
    // There is neither a diamond nor a gate: the descent ends here, so the floor has no exit that
    // could store a number.
    EXPECT_EQ(named("coin1"), nullptr);
    EXPECT_EQ(named("gate"), nullptr);
}

TEST_F(BottomFloor, TheLavaSquaresSwingFromTwoSecondsOnAndKeepSwingingThroughTheGameOver) {
    // With a single life left, the spikeHit() below leads to the game over instead of a respawn.
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter("LevelDec.Level23Dec");
    auto x = [this](const char* name) { return named(name)->x; };
    // Each leg ends in the frame where the next begins, which has moved it on by a frame.
    const float kOneFrameOfTravel = 3;
    // At 1980 ms nothing has moved yet. The next 1020 ms end at 3000, the end of the first
    // one-second leg, and another 1000 ms end the second.
    engine.advanceMs(2000 - 20);
    EXPECT_EQ(x("lava"), 165);
    engine.advanceMs(1000 + 20);
    // Odd and even squares swing in opposite directions. The longer leg, 30 to 200, covers 170
    // units in 60 frames, about 2.8 a frame, which the tolerance of 3 just allows.
    for (const char* name : {"lava", "lava3", "lava5", "lava7"}) EXPECT_NEAR(x(name), 30, kOneFrameOfTravel) << name;
    for (const char* name : {"lava2", "lava4", "lava6"}) EXPECT_NEAR(x(name), 280, kOneFrameOfTravel) << name;
    engine.advanceMs(1000);
    for (const char* name : {"lava", "lava3", "lava5", "lava7"}) EXPECT_NEAR(x(name), 200, kOneFrameOfTravel) << name;
    for (const char* name : {"lava2", "lava4", "lava6"}) EXPECT_NEAR(x(name), 140, kOneFrameOfTravel) << name;
    EXPECT_EQ(named("lava")->y, 390);
    visit().spikeHit();
    // The hit falls at 4000 ms, the game over begins at 4200, and 5000 ms is again the end of a
    // leg toward 30, so a swing stopped by the game over would show here.
    engine.advanceMs(200 + 800);  // into the game over, at the next step's far end
    ASSERT_NE(named("looseText"), nullptr);
    EXPECT_NEAR(x("lava"), 30, kOneFrameOfTravel) << "still swinging";
    engine.advanceMs(3200 + 20);  // 4000 ms after the game over began
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    // The swing repeats without end, so its timers have to be cancelled when the floor goes.
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_F(BottomFloor, ItsUnusedCopyIsTheSameFloorUnderItsOwnLabel) {
    enter("LevelDec.Level24Dec");
    EXPECT_EQ(named("FloorText")->text, "Bottom");
    EXPECT_EQ(named("FloorText")->fontSize, 35);
    EXPECT_EQ(named("FloorText")->x, 160);
    EXPECT_NE(named("Button223"), nullptr);
    EXPECT_NE(named("textP1"), nullptr);
}

TEST_F(BottomFloor, TheFirstTouchSinksTheButtonAndRaisesTheWordsOnceAndSavesNothing) {
    enterFloor();
    // Taken before the touch, so that anything the finale wrote would show as a difference.
    const std::vector<std::string> before = savedFiles();
    touchButton();
    at(250, touchedAt);
    // The button sinks from 490 to 600 in 500 ms, so 250 ms gives 490 + 55 = 545. The words need
    // 1000 ms from 700 to 200, so they have risen only a quarter: 700 - 125 = 575.
    EXPECT_NEAR(y("Button223"), 545, 2) << "half way down";
    EXPECT_NEAR(y("textP1"), 575, 4);
    at(1000 + 20, touchedAt);
    // The square keeps touching the button, so the finale must react to the first event only. This
    // makes sure that later events really occurred before the resting places are checked.
    EXPECT_GE(touches.size(), 2u) << "the contact's later touches";
    EXPECT_EQ(y("Button223"), 600) << "no later event restarted the sink";
    EXPECT_EQ(y("textP1"), 200);
    EXPECT_EQ(savedFiles(), before);
    EXPECT_EQ(engine.scenes.current(), "LevelDec.Level23Dec");
    ASSERT_NE(square(), nullptr) << "the square plays on";
    engine.advanceMs(3000);
    EXPECT_EQ(y("textP1"), 200);
    EXPECT_EQ(savedFiles(), before);
}

TEST_F(BottomFloor, EveryVisitStartsWithTheButtonUpAndTheWordsHidden) {
    enterFloor();
    touchButton();
    engine.advanceMs(1000);
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "22") << "the next descent opens the Bottom floor again";
    // The recorded touches are emptied so that the second visit starts with none, as the first
    // did.
    touches.clear();
    enterFloor();
    EXPECT_EQ(y("Button223"), 490);
    EXPECT_EQ(y("textP1"), 700);
    touchButton();
    at(1000 + 20, touchedAt);
    EXPECT_EQ(y("textP1"), 200);
}

TEST_F(BottomFloor, AGameOverWhileTheWordsRiseTakesThemAwayAndSendsTheDescentToTheTop) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enterFloor();
    touchButton();
    // After 100 ms the words are still near 650 with most of their rise ahead, so the game over
    // has to remove an object whose movement is under way.
    at(100, touchedAt);
    teleportOnto("spike3");
    engine.advanceFrames(2);
    ASSERT_EQ(square(), nullptr);
    // Capturing starts before the words are removed and lasts until the floor has been left, so a
    // complaint about the vanished object from a movement or timer would fail the test.
    captureStderr();
    engine.advanceMs(200);
    EXPECT_EQ(named("textP1"), nullptr) << "gone as the game over starts";
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "0");
    engine.advanceMs(2000);
    EXPECT_EQ(named("Button223")->fill, (vx::Color{1, 1, 1, 1})) << "the sunk button fades with the ground";
    // Together with the 2000 ms above, this passes the 4000 ms that the game over lasts, with 20
    // ms to spare for frame rounding.
    engine.advanceMs(2000 + 20);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

}  // namespace
