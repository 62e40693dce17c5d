// Three-palette cycling at the descent's end, on "Floor -21" and the Bottom
// floor: every 2000 ms from the build a draw from 1 to 5 picks blue, yellow
// or green (2 and 4 change nothing) for exactly what the world palette
// tints; a game over stops the draws and the floor ends white; leaving stops
// them too.
#include <gtest/gtest.h>

#include "game/floors/mechanics/palette_cycling.h"
#include "tests/game/floors/floor_fixture.h"
#include "tests/game/floors/scene_case_name.h"

namespace {

using floortest::FloorTest;

// The two floors name their objects differently: button is expected to take the structure colour
// with the walls, while spike has to stay dark grey through every change.
struct CyclingCase {
    std::string scene, button, spike;
};
void PrintTo(const CyclingCase& c, std::ostream* os) { *os << c.scene; }

constexpr vx::Color kWhite{1, 1, 1, 1};

// FloorTest already supplies the test base class, so the parameter comes in through
// WithParamInterface rather than TestWithParam, which would bring in a second one.
class DescentCycling : public FloorTest, public ::testing::WithParamInterface<CyclingCase> {
protected:
    DescentCycling() {
        standIn("levelChanger2");
        setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    }
    // Checks both halves of a palette, background on the backdrop and box, structure on walls,
    // platforms and button, and also that the spike has not been tinted.
    void expectShowing(const game::WorldPalette& palette, const std::string& when) {
        for (const char* name : {"BackGround", "box"}) expectFill(name, palette.background, when);
        for (const std::string& name : {std::string("wallLeft"), std::string("roof"), std::string("ground"),
                                        std::string("platform1"), std::string("platform1U"), GetParam().button})
            expectFill(name, palette.structure, when);
        expectFill(GetParam().spike, game::kDarkGrey, when);
    }
    // Compares red, green and blue within 0.001, since a tween may end slightly off its target.
    // Alpha is not compared, and the named object must exist.
    void expectFill(const std::string& name, const vx::Color& colour, const std::string& when) {
        const vx::Color& fill = named(name)->fill;
        EXPECT_NEAR(fill.r, colour.r, 1e-3) << name << " " << when;
        EXPECT_NEAR(fill.g, colour.g, 1e-3) << name << " " << when;
        EXPECT_NEAR(fill.b, colour.b, 1e-3) << name << " " << when;
    }
    // Runs to a point on the engine clock rather than for a duration, so rounding to whole frames
    // does not build up over many steps.
    void advanceTo(double ms) {
        while (engine.timeMs() < ms - 1e-6) engine.advanceFrames(1);
    }
};

TEST(DescentCyclingTable, HoldsBlueYellowAndGreenWithTwoDrawsThatChangeNothing) {
    const game::PaletteTable table = game::descentCyclingTable();
    ASSERT_EQ(table.size(), 5u);
    const game::WorldPalette blue{{0.0627f, 0.58f, 0.843f, 1}, {0.058f, 0.43f, 0.71f, 1}};
    const game::WorldPalette yellow{{0.96f, 0.8f, 0.05f, 1}, {0.86f, 0.7f, 0, 1}};
    const game::WorldPalette green{{0.63f, 0.84f, 0.06f, 1}, {0.54f, 0.71f, 0.058f, 1}};
    const std::vector<std::optional<game::WorldPalette>> expected{blue, std::nullopt, yellow, std::nullopt, green};
    for (std::size_t k = 0; k < table.size(); ++k) {
        // Stops the test on a mismatch, because the lines below dereference both entries once the
        // table's own is known to hold a palette.
        ASSERT_EQ(table[k].has_value(), expected[k].has_value()) << k + 1;
        if (table[k]) {
            EXPECT_EQ(table[k]->background, expected[k]->background) << k + 1;
            EXPECT_EQ(table[k]->structure, expected[k]->structure) << k + 1;
        }
    }
}

TEST_P(DescentCycling, EveryTwoSecondsADrawFromTheTableRecoloursTheFloor) {
    engine.platform.seed(5);
    // A second generator with the same seed foretells the floor's draws. This holds only while the
    // cycling is the one thing that draws from the engine's generator, once a step and from the
    // same range of 1 to 5.
    vx::Platform twin;
    twin.seed(5);
    const game::PaletteTable table = game::descentCyclingTable();
    enter(GetParam().scene);
    // Until a draw picks a palette, the floor shows the orange its reveal brought in. A draw of 2
    // or 4 leaves the expected colours as they were.
    game::WorldPalette shown = game::palettes::orange;
    bool changed = false;
    for (int step = 1; step <= 8; ++step) {
        const int draw = twin.random(1, 5);
        // Draws count from 1 and the table from 0, so a draw of 3 reads entry 2, yellow.
        if (table[std::size_t(draw - 1)]) {
            shown = *table[std::size_t(draw - 1)];
            changed = true;
        }
        advanceTo(2000.0 * (step + 1));  // the step's tween is over as the next step draws
        expectShowing(shown, "after step " + std::to_string(step) + ", draw " + std::to_string(draw));
    }
    // With a seed that drew only 2 and 4, the loop would pass on a floor that never recolours.
    EXPECT_TRUE(changed) << "pick a seed whose draws show a change";
}

TEST_P(DescentCycling, AGameOverStopsTheDrawsAndTheFloorEndsWhite) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter(GetParam().scene);
    advanceTo(3000);  // a cycling tween under way
    // The hit comes at 3000 ms, so the game over starts at 3200, its fade to white is over by
    // 5200, and the floor is torn down at 7200.
    visit().spikeHit();
    advanceTo(3200);
    ASSERT_NE(named("looseText"), nullptr);
    advanceTo(5200 + 20);
    for (const char* name : {"BackGround", "box", "ground", "platform1"}) expectFill(name, kWhite, "faded");
    // Draws would have been due at 4000 and 6000 ms. By 7150 a tween begun at 6000 would have
    // coloured the white floor again.
    advanceTo(7150);  // past two more steps' times, before the teardown
    for (const char* name : {"BackGround", "box", "ground", "platform1"}) expectFill(name, kWhite, "no more draws");
}

TEST_P(DescentCycling, LeavingStopsTheDraws) {
    enter(GetParam().scene);
    // Two draws have happened and the next is due at 6000 ms, so the quit meets a cycling timer
    // that is still waiting.
    advanceTo(4500);
    tap(300, -20);
    ASSERT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

// The Bottom floor's case uses spike2 because its spikes are numbered from 2.
INSTANTIATE_TEST_SUITE_P(Floors, DescentCycling,
                         ::testing::Values(CyclingCase{"LevelDec.Level22Dec", "Button100", "spike"},
                                           CyclingCase{"LevelDec.Level23Dec", "Button223", "spike2"}),
                         floortest::NamedByScene{});

}  // namespace
