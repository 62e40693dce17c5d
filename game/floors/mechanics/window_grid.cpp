/*
 * Expands a floor's compact window description into object-list entries. The grid becomes column
 * stretches, each stretch becomes cell centres, and each cell yields its stacked fills or one lit
 * or dark window. The order of this walk fixes the names, so reordering runs or fills renames
 * windows.
 */
#include "game/floors/mechanics/window_grid.h"

#include <algorithm>
#include <cmath>

#include "game/floors/mechanics/house_blocks.h"

namespace game {
namespace {

constexpr int kFirstWindow = 12;
constexpr vx::Vec2 kWindowSize{10, 10};

std::vector<vx::Vec2> cellsOf(const ColumnRun& run) {
    const RowRun& rows = run.rows;
    const float way = rows.last < rows.first ? -rows.step : rows.step;
    // From 100 to 40 with step 20, way is -20 and the count is 60 / 20 + 1 = 4: 100, 80, 60, 40.
    // Rounding keeps a float quotient just under a whole number from losing the last row. The step
    // must be positive, as the direction comes from first and last.
    const int count = int(std::lround(std::abs(rows.last - rows.first) / rows.step)) + 1;
    std::vector<vx::Vec2> cells;
    for (int i = 0; i < count; ++i) cells.push_back({run.x, rows.first + way * float(i)});
    return cells;
}

std::vector<ColumnRun> runsOf(const WindowGrid& grid) {
    // Explicit runs win: columns and rows are then ignored.
    if (!grid.runs.empty()) return grid.runs;
    std::vector<ColumnRun> runs;
    for (float x : grid.columns)
        for (const RowRun& rows : grid.rows) runs.push_back({x, rows});
    return runs;
}

}  // namespace

std::vector<LevelObject> windows(const WindowGrid& grid) {
    std::vector<LevelObject> made;
    auto add = [&made](vx::Vec2 at, WindowFill fill) {
        const KindRule* kind = fill == WindowFill::Dark ? &kinds::darkWindow : &kinds::litWindow;
        made.push_back({"window" + std::to_string(kFirstWindow + int(made.size())), kind, kWindowSize, at});
    };
    for (const ColumnRun& run : runsOf(grid))
        for (const vx::Vec2 cell : cellsOf(run)) {
            auto stacked = std::find_if(grid.stacked.begin(), grid.stacked.end(),
                                        [cell](const StackedCell& s) { return s.cell == cell; });
            // A stacked cell takes its fills from its own list, so an entry for it in the dark
            // list has no effect.
            if (stacked != grid.stacked.end()) {
                for (WindowFill fill : stacked->fills) add(cell, fill);
                continue;
            }
            const bool dark = std::find(grid.dark.begin(), grid.dark.end(), cell) != grid.dark.end();
            add(cell, dark ? WindowFill::Dark : WindowFill::Lit);
        }
    return made;
}

}  // namespace game
