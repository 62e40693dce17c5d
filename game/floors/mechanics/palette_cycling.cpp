#include "game/floors/mechanics/palette_cycling.h"

#include "game/floors/level_visit.h"
#include "game/floors/worlds.h"
#include "game/runtime/game.h"

namespace game {
namespace {

constexpr double kStepMs = 2000;

}  // namespace

// The Top Floor cycles through the menu's five palettes.
PaletteTable climbCyclingTable() {
    PaletteTable table;
    for (int k = 1; k <= kCyclingPalettes; ++k) table.push_back(cyclingPalette(k));
    return table;
}

PaletteTable descentCyclingTable() {
    return {palettes::blue, std::nullopt, palettes::yellow, std::nullopt, palettes::green};
}

PaletteCycling::PaletteCycling(PaletteTable table, RandomSource random)
    : table_(std::move(table)), random_(std::move(random)) {}

// The first step comes as the world palette tween ends.
void PaletteCycling::paletteActions(LevelVisit& visit) {
    timercolor_ = visit.game().engine.timers.subscribeAfter(
        kStepMs, [this, &visit] { ChangeColorsRand(visit); }, vx::Timers::kForever);
}

void PaletteCycling::ChangeColorsRand(LevelVisit& visit) {
    if (table_.empty()) return;
    const int high = int(table_.size());
    const int k = random_ ? random_(1, high) : visit.game().engine.platform.random(1, high);
    if (k < 1 || k > high) return;
    if (const std::optional<WorldPalette>& palette = table_[std::size_t(k - 1)]) visit.tweenPalette(*palette);
}

// A step's tween under way runs on; the game-over fade takes it over.
void PaletteCycling::gameOverActions(LevelVisit&) { stop(); }
void PaletteCycling::teardownActions(LevelVisit&) { stop(); }

void PaletteCycling::stop() { timercolor_.reset(); }

MechanicFactory paletteCycling(PaletteTable table, RandomSource random) {
    return [table, random] { return std::make_unique<PaletteCycling>(table, random); };
}

}  // namespace game
