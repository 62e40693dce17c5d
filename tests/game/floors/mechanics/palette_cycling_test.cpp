// Palette cycling on a small floor of its own, with a table of three entries
// (the second empty) and draws given by the test: a step every 2000 ms from
// the build, each drawing from 1 to the table's size; an empty entry changes
// nothing; a game over and the teardown stop the steps, and the game-over
// fade takes the colours from a step under way and ends white.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "game/floors/mechanics/palette_cycling.h"
#include "tests/game/floors/floor_fixture.h"

namespace {

using floortest::FloorTest;

constexpr vx::Color kWhite{1, 1, 1, 1};

struct Draws {
    std::deque<int> next;       // what the source gives, in turn
    std::vector<double> times;  // when it was asked
    std::vector<int> highs;     // the upper bound asked for
};

class PaletteCyclingTest : public FloorTest {
protected:
    PaletteCyclingTest() {
        for (const char* end : {"menuLoad", "levelChanger"}) standIn(end);
        game::LevelRecord r = game::climbLevel(6);
        r.start = {160, 500};
        r.respawn = {160, 490};
        r.objects = {game::platform("platform1", {50, 10}, {250, 300}), game::spike("spike", {10, 3}, {100, 300})};
        const game::PaletteTable table{game::palettes::blue, std::nullopt, game::palettes::yellow};
        r.mechanics = {game::paletteCycling(table, [draws = draws, this](int low, int high) {
            EXPECT_EQ(low, 1);
            draws->times.push_back(engine.timeMs());
            draws->highs.push_back(high);
            const int k = draws->next.empty() ? 1 : draws->next.front();
            if (!draws->next.empty()) draws->next.pop_front();
            return k;
        })};
        game::defineLevelScene(*game, r);
    }
    void enterFloor() { enter("Levels.Level6"); }
    // Every object the world palette tints, with the colour it shows.
    void expectShowing(const game::WorldPalette& palette) {
        for (const char* name : {"BackGround", "box"}) expectFill(name, palette.background);
        for (const char* name : {"wallLeft", "roof", "wallRight", "ground", "platform1"})
            expectFill(name, palette.structure);
        expectFill("spike", game::kDarkGrey);
    }
    void expectFill(const char* name, const vx::Color& colour) {
        const vx::Color& fill = named(name)->fill;
        EXPECT_NEAR(fill.r, colour.r, 1e-5) << name;
        EXPECT_NEAR(fill.g, colour.g, 1e-5) << name;
        EXPECT_NEAR(fill.b, colour.b, 1e-5) << name;
    }
    void advanceTo(double ms) {
        while (engine.timeMs() < ms - 1e-6) engine.advanceFrames(1);
    }
    std::shared_ptr<Draws> draws = std::make_shared<Draws>();
};

TEST_F(PaletteCyclingTest, EveryTwoSecondsADrawFromTheTablePicksThePaletteTweenedInOverTwoSeconds) {
    draws->next = {1, 2, 3};
    enterFloor();
    const double built = engine.timeMs();
    advanceTo(built + 1980);
    EXPECT_TRUE(draws->times.empty()) << "the world palette tween comes first";
    advanceTo(built + 2000);
    ASSERT_EQ(draws->times.size(), 1u);
    EXPECT_NEAR(draws->times[0] - built, 2000, 17);
    advanceTo(built + 3000);
    EXPECT_NE(named("BackGround")->fill, game::palettes::blue.background) << "half way";
    advanceTo(built + 4000);
    ASSERT_EQ(draws->times.size(), 2u);
    expectShowing(game::palettes::blue);
    advanceTo(built + 6000);
    expectShowing(game::palettes::blue);  // the empty entry
    ASSERT_EQ(draws->times.size(), 3u);
    advanceTo(built + 8000);
    expectShowing(game::palettes::yellow);
    EXPECT_EQ(draws->highs, (std::vector<int>{3, 3, 3, 3}));
}

TEST_F(PaletteCyclingTest, AGameOverStopsTheStepsAndItsFadeTakesTheColoursToWhite) {
    draws->next = {1, 3, 1, 3};
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enterFloor();
    const double built = engine.timeMs();
    advanceTo(built + 2500);  // a step's tween under way
    visit().spikeHit();
    advanceTo(built + 2700);  // the respawn finds no life left: the game over
    const std::size_t drawsAtGameOver = draws->times.size();
    ASSERT_EQ(drawsAtGameOver, 1u);
    advanceTo(built + 2700 + 2000);
    for (const char* name : {"BackGround", "box", "wallLeft", "roof", "wallRight", "ground", "platform1", "spike"})
        expectFill(name, kWhite);
    advanceTo(built + 2700 + 3900);
    EXPECT_EQ(draws->times.size(), drawsAtGameOver);
    advanceTo(built + 2700 + 4100);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_F(PaletteCyclingTest, TheTeardownStopsTheSteps) {
    enterFloor();
    const double built = engine.timeMs();
    advanceTo(built + 2100);
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
    engine.advanceMs(4000);
    EXPECT_EQ(draws->times.size(), 1u);
}

}  // namespace
