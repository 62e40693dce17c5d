// A window grid as a floor gives it: column centres, runs of row centres, the
// dark cells, and the cells that hold more than one window with their fills
// in creation order (the last one shows). Every other crossing of a column
// and a row holds one window, lit unless it is listed dark. The windows are
// named from window12 upward in creation order, column by column, top to
// bottom; nothing refers to a single window.
#pragma once
#include <vector>

#include "game/floors/LevelRecord.h"

namespace game {

enum class WindowFill { Lit, Dark };

struct RowRun {
    float first, last, step;
};

struct StackedCell {
    vx::Vec2 cell;
    std::vector<WindowFill> fills;  // creation order
};

struct WindowGrid {
    std::vector<float> columns = {};
    std::vector<RowRun> rows = {};
    std::vector<vx::Vec2> dark = {};
    std::vector<StackedCell> stacked = {};
};

// The grid's windows as object-list entries, in creation order.
std::vector<LevelObject> windows(const WindowGrid& grid);

// The windows of a record's object list, in its order.
std::vector<LevelObject> windowsOf(const LevelRecord& record);

}  // namespace game
