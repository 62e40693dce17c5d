// Palette cycling: every period a random draw k from 1 to the table's size
// picks entry k, whose palette is tweened onto the floor's tint list as the
// world palette is. An empty entry makes that draw change nothing. The draws
// come from the platform's random source unless a floor (or a test) gives
// its own. The cycling stops at a game over, so the white fade has the
// colours to itself, and at the teardown.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/handle.h"
#include "engine/subscription.h"
#include "game/floors/level_mechanic.h"
#include "game/floors/level_record.h"

namespace game {

using PaletteTable = std::vector<std::optional<WorldPalette>>;  // entry k - 1 for the draw k
using RandomSource = std::function<int(int low, int high)>;     // inclusive

// The five palettes of the Top Floor's cycling, as the menu draws them too.
PaletteTable climbCyclingTable();
// The descent's end ("Floor -21" and the Bottom floor): blue, yellow or green,
// the other two draws changing nothing, and never back to the orange.
PaletteTable descentCyclingTable();

class PaletteCycling : public LevelMechanic {
public:
    PaletteCycling(PaletteTable table, RandomSource random);

    void paletteActions(LevelVisit& visit) override;
    void gameOverActions(LevelVisit& visit) override;
    void teardownActions(LevelVisit& visit) override;

    // One step: a draw, and the tween of the palette it names.
    void ChangeColorsRand(LevelVisit& visit);

private:
    void stop();

    PaletteTable table_;
    RandomSource random_;
    vx::Subscription timercolor_;
};

MechanicFactory paletteCycling(PaletteTable table, RandomSource random = {});

}  // namespace game
