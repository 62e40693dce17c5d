/*
 * Expands a window grid into object-list entries and picks window entries back out of a record.
 * The row runs are first flattened into one list of heights, which is then crossed with each
 * column. A stacked cell is settled by its own fills alone; the dark list decides the other cells.
 */
#include "game/floors/mechanics/WindowGrid.h"

#include <algorithm>

#include "game/floors/mechanics/HouseBlocks.h"

namespace game {
namespace {

constexpr int kFirstWindow = 12;
constexpr vx::Vec2 kWindowSize{10, 10};

std::vector<float> rowsOf(const std::vector<RowRun>& runs) {
    std::vector<float> rows;
    // Both ends count: first 100, last 140, step 20 gives 100, 120, 140. The step must be
    // positive, or the loop cannot reach its end.
    for (const RowRun& run : runs)
        for (float y = run.first; y <= run.last; y += run.step) rows.push_back(y);
    return rows;
}

}  // namespace

std::vector<LevelObject> windows(const WindowGrid& grid) {
    std::vector<LevelObject> made;
    auto add = [&made](vx::Vec2 at, WindowFill fill) {
        const KindRule* kind = fill == WindowFill::Dark ? &kinds::darkWindow : &kinds::litWindow;
        // Numbered by the entries made so far, so a stacked cell uses up one number per fill.
        made.push_back({"window" + std::to_string(kFirstWindow + int(made.size())), kind, kWindowSize, at});
    };
    const std::vector<float> rows = rowsOf(grid.rows);
    for (float x : grid.columns)
        for (float y : rows) {
            const vx::Vec2 cell{x, y};
            auto stacked = std::find_if(grid.stacked.begin(), grid.stacked.end(),
                                        [cell](const StackedCell& s) { return s.cell == cell; });
            if (stacked != grid.stacked.end()) {
                for (WindowFill fill : stacked->fills) add(cell, fill);
                continue;
            }
            const bool dark = std::find(grid.dark.begin(), grid.dark.end(), cell) != grid.dark.end();
            add(cell, dark ? WindowFill::Dark : WindowFill::Lit);
        }
    return made;
}

std::vector<LevelObject> windowsOf(const LevelRecord& record) {
    std::vector<LevelObject> taken;
    for (const LevelObject& object : record.objects)
        if (object.kind == &kinds::litWindow || object.kind == &kinds::darkWindow) taken.push_back(object);
    return taken;
}

}  // namespace game
