// The Top Floor: the first touch of the finale button in a visit sinks it,
// raises both texts and saves descend progress 0 and then the climb-complete
// flag; later touches in that visit change nothing; the next visit acts
// again. Its palette cycles until a game over, whose fade ends white around
// the texts. A completed climb opens the descent at its first floor, also
// when the save of descend progress was lost.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "game/floors/mechanics/palette_cycling.h"
#include "game/runtime/ClimbDone.h"
#include "tests/game/floors/floor_fixture.h"

namespace {

using floortest::FloorTest;

constexpr const char* kTopFloor = "Levels.Level49";

class TopFloor : public FloorTest {
protected:
    TopFloor() {
        for (const char* end : {"levelChanger", "LevelDec.Level1Dec"})
            if (!engine.scenes.isDefined(end)) standIn(end);
        setSaved(game::savedFiles::UnlockedLevels, state().UnlockedLevels, 49);
    }
    void enterFloor() {
        enter(kTopFloor);
        engine.physics.onCollision(visit().objects()["Button22"], [this](const vx::CollisionEvent&) {
            events.push_back({engine.timeMs(), squareVy(), fileExists("Climbdone.json")});
        });
        watchTouches("Button22");
    }
    bool fileExists(const std::string& name) { return std::filesystem::exists(documents.path / name); }
    float y(const std::string& name) { return named(name) ? named(name)->y : -1; }
    // Drops the square onto the button and runs until its first event.
    void pressButton() { touchFrom(270, 472); }
    void advanceTo(double ms) {
        while (engine.timeMs() < ms - 1e-6) engine.advanceFrames(1);
    }
    struct Event {
        double ms;
        float vy;
        bool flagSaved;
    };
    std::vector<Event> events;
};

TEST_F(TopFloor, TheFirstTouchSinksTheButtonRaisesTheTextsAndSavesTheFinaleOnce) {
    setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, 5);
    enterFloor();
    EXPECT_EQ(y("Button22"), 490);
    EXPECT_EQ(y("textP1"), 600);
    EXPECT_EQ(named("textP1")->text, "Congratulations!");
    EXPECT_EQ(named("textP1")->fontSize, 30);
    EXPECT_EQ(named("textP2")->text, "Descend unlocked!");
    EXPECT_EQ(named("textP2")->fontSize, 20);
    engine.advanceMs(500);
    pressButton();
    const double pressed = events.front().ms;
    EXPECT_TRUE(events.front().flagSaved) << "saved within the event";
    EXPECT_NE(events.front().vy, -240) << "no bounce off the button";
    EXPECT_EQ(readFile("Climbdone.json"), "1");
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "0");
    EXPECT_EQ(state().Climbdone, 1);
    EXPECT_EQ(state().UnlockedLevelsDec, 0);
    std::filesystem::remove(documents.path / "Climbdone.json");
    std::filesystem::remove(documents.path / "UnlockedLevelsDec.json");

    advanceTo(pressed + 250);
    EXPECT_GT(y("Button22"), 490);
    EXPECT_LT(y("Button22"), 600);
    advanceTo(pressed + 500);
    EXPECT_NEAR(y("Button22"), 600, 0.01);
    advanceTo(pressed + 1000);
    EXPECT_NEAR(y("textP1"), 200, 0.01);
    EXPECT_NEAR(y("textP2"), 280, 0.01);
    advanceTo(pressed + 3000);
    EXPECT_GE(events.size(), 2u) << "the touch ends as the button sinks";
    EXPECT_EQ(y("textP1"), 200) << "no tween restarted";
    EXPECT_FALSE(fileExists("Climbdone.json")) << "later events save nothing";
    EXPECT_FALSE(fileExists("UnlockedLevelsDec.json"));
    EXPECT_EQ(readFile("UnlockedLevels.json"), "49");
    EXPECT_EQ(state().UnlockedLevels, 49);
}

TEST_F(TopFloor, TheNextVisitActsAgainAndQuittingLosesNothing) {
    enterFloor();
    engine.advanceMs(500);
    pressButton();
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(readFile("Climbdone.json"), "1");
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "0");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);

    setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, 7);  // descend floors played since
    events.clear();
    enterFloor();
    EXPECT_EQ(y("Button22"), 490);
    EXPECT_EQ(y("textP1"), 600);
    engine.advanceMs(500);
    pressButton();
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "0");
    advanceTo(events.front().ms + 1000);
    EXPECT_NEAR(y("textP1"), 200, 0.01);
}

// Each step is taken over by the next as it ends, so a palette shows at
// nearly its full colours just before the next step.
TEST_F(TopFloor, ItsPaletteCyclesThroughTheFivePalettesFromTwoSecondsOn) {
    enterFloor();
    const double built = engine.timeMs();
    auto near = [](const vx::Color& a, const vx::Color& b) {
        return std::abs(a.r - b.r) < 0.03 && std::abs(a.g - b.g) < 0.03 && std::abs(a.b - b.b) < 0.03;
    };
    std::set<int> drawn;
    for (int step = 1; step <= 12; ++step) {
        advanceTo(built + 1980 + 2000 * step);
        int found = 0;
        const game::PaletteTable table = game::climbCyclingTable();
        for (std::size_t k = 0; k < table.size(); ++k)
            if (near(named("BackGround")->fill, table[k]->background) &&
                near(named("box")->fill, table[k]->background) && near(named("ground")->fill, table[k]->structure) &&
                near(named("Button22")->fill, table[k]->structure))
                found = int(k) + 1;
        EXPECT_NE(found, 0) << "step " << step << " shows a palette of the table";
        drawn.insert(found);
        EXPECT_EQ(named("spike")->fill, game::kDarkGrey);
        EXPECT_EQ(named("textP1")->fill, game::kDarkGrey);
        EXPECT_EQ(named("FloorText")->fill, game::kDarkGrey);
    }
    EXPECT_GE(drawn.size(), 3u) << "the draws vary";
}

TEST_F(TopFloor, AGameOverAfterTheFinaleFadesTheRoomWhiteAroundTheTextsAndKeepsTheFinale) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enterFloor();
    engine.advanceMs(500);
    pressButton();
    engine.advanceMs(2700);  // a palette step under way
    visit().spikeHit();
    engine.advanceMs(200);
    ASSERT_TRUE(named("looseText")) << "the game over began";
    const std::size_t timersAtGameOver = engine.timers.pendingCount();
    engine.advanceMs(2000 + 20);
    for (const char* name :
         {"BackGround", "box", "wallLeft", "roof", "wallRight", "ground", "platform1", "Button22", "spike"})
        EXPECT_EQ(named(name)->fill, (vx::Color{1, 1, 1, 1})) << name;
    EXPECT_EQ(y("textP1"), 200);
    EXPECT_EQ(y("textP2"), 280);
    EXPECT_EQ(named("textP1")->fill, game::kDarkGrey);
    EXPECT_EQ(engine.timers.pendingCount(), timersAtGameOver) << "no palette step pending";
    engine.advanceMs(2000);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(readFile("Climbdone.json"), "1");
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "0");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_F(TopFloor, AGameOverBeforeTheFinaleLeavesTheFlagAndDescendProgressAsTheyWere) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enterFloor();
    visit().spikeHit();
    engine.advanceMs(200 + 4000 + 20);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_FALSE(fileExists("Climbdone.json"));
    EXPECT_FALSE(fileExists("UnlockedLevelsDec.json"));
}

// The finale saves descend progress first: a save that dies there leaves no
// flag without its progress. Should the progress be lost all the same, a
// completed climb still opens the descent at its first floor.
TEST_F(TopFloor, DescendProgressIsSavedBeforeTheFlagAndACompletedClimbWithoutItStartsTheDescentAtTheTop) {
    setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    enterFloor();
    engine.advanceMs(500);
    kills.interruptNextSaveBeforeRename();
    pressButton();
    EXPECT_FALSE(fileExists("UnlockedLevelsDec.json")) << "the first save of the finale was descend progress";
    EXPECT_EQ(readFile("Climbdone.json"), "1");

    // A later launch, and the open Descend gate.
    vx::Engine later;
    later.storage.setDocumentsDir(documents.path);
    game::Game relaunched(later, game::Settings{});
    game::defineScenes(relaunched);
    if (!later.scenes.isDefined("LevelDec.Level1Dec"))
        later.scenes.define("LevelDec.Level1Dec", [] { return std::make_shared<vx::Scene>(); });
    expectLogLine("progress not set while a run is on; counted as 0");  // the flag without its progress
    relaunched.startRuntime();
    relaunched.climbDone().load();
    game::loadSavedValue(later.storage, game::savedFiles::firstPlay, relaunched.state.firstPlay);
    later.scenes.gotoScene("levelChanger2");
    later.advanceMs(300 + 20);
    EXPECT_EQ(later.scenes.current(), "LevelDec.Level1Dec");
}

// The finale reads descend progress before it writes 0 over it, so a bad
// progress file is named, once, and not replaced without a word.
TEST_F(TopFloor, TheFinaleNamesABadDescendProgressFileBeforeItSavesZero) {
    writeFile("UnlockedLevelsDec.json", "{ damaged");
    const std::vector<std::string> lines = testsupport::linesLoggedBy([&] {
        enterFloor();
        engine.advanceMs(500);
        pressButton();
    });
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "0");
    EXPECT_EQ(state().UnlockedLevelsDec, 0);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("UnlockedLevelsDec.json") != std::string::npos; }),
              1);
}

}  // namespace
