// Every descend record against its floor's table: its objects in drawing
// order, and its header (label, start and respawn points, gate and gate
// delay, the number the exit stores, palette and reveal, the one music fade
// at the first world's last exit).
#include <gtest/gtest.h>

#include "tests/game/floors/LevelDec/descend_record_table.h"
#include "tests/game/runtime/world_palettes.h"

namespace {

using floortest::DescendRecord;
using floortest::DescendRecordCase;

TEST_P(DescendRecord, ListsItsObjectsInDrawingOrderWithTheirKindsSizesAndCentres) {
    floortest::expectRows(GetParam().record(), GetParam().rows);
}

TEST_P(DescendRecord, HeaderFollowsItsFloor) {
    const DescendRecordCase& c = GetParam();
    const game::LevelRecord r = c.record();
    const bool firstWorld = r.levelNumber <= 11;
    EXPECT_EQ(r.sceneName, c.scene);
    EXPECT_EQ(r.mode, game::LevelMode::Descend);
    floortest::expectPlaces(r, c.places);
    if (r.gateCentre) {
        EXPECT_EQ(r.gateDelayMs, c.gateDelayMs);
    }
    EXPECT_EQ(r.unlockNumber.has_value(), c.places.gate.has_value()) << "the exit stores the floors descended";
    if (r.unlockNumber) {
        EXPECT_EQ(*r.unlockNumber, r.levelNumber);
    }
    EXPECT_EQ(r.musicFadeAtExit, c.places.label == "Floor -10") << "only the first world's last exit";
    EXPECT_EQ(r.paletteIndex, firstWorld ? 1 : 6);
    EXPECT_EQ(r.palette.background, c.palette.background);
    EXPECT_EQ(r.palette.structure, c.palette.structure);
    const bool orange = c.palette.background == gametest::palettes::kOrange.background;
    EXPECT_EQ(r.revealTowardY, orange ? 500.f : 0.f);
    EXPECT_EQ(r.wallMode, game::WallMode::Normal);
    EXPECT_EQ(r.playerAfter, "") << "the square comes before the box";
    if (firstWorld) {
        EXPECT_TRUE(r.unloadsLevelChanger2);
        EXPECT_EQ(r.mechanics.size(), c.places.label == "Floor -6" ? 1u : 0u) << "only the barrier's button";
    }
}

}  // namespace
