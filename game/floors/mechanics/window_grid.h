// A window grid as a floor gives it: the windows column by column through
// runs of row centres, or, where the floor numbers its windows in an order of
// its own, stretch by stretch of one column each; the dark cells; and the
// cells that hold more than one window with their fills in creation order
// (the last one shows). Every other cell holds one window, lit unless it is
// listed dark. The windows are named from window12 upward in creation order.
#pragma once
#include <vector>

#include "game/floors/level_record.h"

namespace game {

enum class WindowFill { Lit, Dark };

// Row centres from first to last, step apart: down the column, or up it
// when first lies below last.
struct RowRun {
    float first, last, step;
};

// One column's stretch of windows.
struct ColumnRun {
    float x;
    RowRun rows;
};

struct StackedCell {
    vx::Vec2 cell;
    std::vector<WindowFill> fills;  // creation order
};

struct WindowGrid {
    // Each column in turn through every run of rows ...
    std::vector<float> columns = {};
    std::vector<RowRun> rows = {};
    // ... or the stretches in their own order.
    std::vector<ColumnRun> runs = {};
    std::vector<vx::Vec2> dark = {};
    std::vector<StackedCell> stacked = {};
};

// The grid's windows as object-list entries, in creation order.
std::vector<LevelObject> windows(const WindowGrid& grid);

}  // namespace game
