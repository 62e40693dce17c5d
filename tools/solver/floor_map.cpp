/*
 * Reads a built floor's display tree into boxes, solids apart from goals, then floods outward from
 * the goal over a grid of cells to store how far each free cell is from touching it. The
 * constructor runs the two steps in that order because the flood needs the boxes; after that the
 * queries only read. distanceToGoal looks up the stored grid, while gapToGoal measures against the
 * goal boxes alone and ignores solids. The map holds the floor as it stood when built and does not
 * follow later movement.
 */
#include "tools/solver/floor_map.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "game/floors/mechanics/finale_button.h"

namespace solver {
namespace {

void collect(const vx::Engine& engine, vx::ObjectId id, const std::string& goal, std::vector<Box>& solids,
             std::vector<Box>& goals) {
    const vx::DisplayObject* o = engine.display.get(id);
    if (!o) return;
    if (const vx::BodyDef* body = engine.physics.bodyDef(id); body && body->myName != "player") {
        const auto [x, y] = engine.display.stagePosition(id);
        const float halfW = body->radius > 0 ? body->radius : o->width * std::abs(o->xScale) / 2;
        const float halfH = body->radius > 0 ? body->radius : o->height * std::abs(o->yScale) / 2;
        const Box box{x - halfW, y - halfH, x + halfW, y + halfH};
        // The goal's name is tested before the sensor flag, so a goal that is a sensor still
        // counts; any other sensor is left out of the solids.
        if (body->myName == goal)
            goals.push_back(box);
        else if (!body->sensor)
            solids.push_back(box);
    }
    for (vx::ObjectId child : engine.display.children(id)) collect(engine, child, goal, solids, goals);
}

}  // namespace

std::string floorGoal(const game::LevelRecord& record) {
    // A record without an unlock number is a finale floor; if it lists no finale button, the
    // gate's label is the answer after all.
    if (!record.unlockNumber)
        for (const game::LevelObject& o : record.objects)
            if (o.kind == &game::kinds::finaleButton) return o.name;
    return "gate";
}

// The grid is (360 + 40) / 4 = 100 columns by (560 + 80) / 4 = 160 rows.
FloorMap::FloorMap(const FloorSession& session, const std::string& goal)
    : cols_(int((kRight - kLeft) / kCell)), rows_(int((kBottom - kTop) / kCell)) {
    collect(session.engine, session.engine.display.stage(), goal.empty() ? floorGoal(session.record()) : goal, solids_,
            goals_);
    spreadFromGoal();
}

bool FloorMap::overlapsAny(const std::vector<Box>& boxes, float x, float y) const {
    return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
        // The comparisons are strict, so touching edges do not overlap: a square centred at y 96.5
        // has its lower edge at 100 and stays free above a solid whose top is 100.
        return x + kSquareHalf > b.left && x - kSquareHalf < b.right && y + kSquareHalf > b.top &&
               y - kSquareHalf < b.bottom;
    });
}

// Dijkstra over the cells, eight ways, from every cell where the square
// touches the goal; cells where the square would overlap a solid stay out.
void FloorMap::spreadFromGoal() {
    distance_.assign(std::size_t(cols_) * rows_, kUnreachable);
    std::vector<bool> blocked(distance_.size());
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col) {
            const float x = kLeft + (col + 0.5f) * kCell, y = kTop + (row + 0.5f) * kCell;
            blocked[index(col, row)] = overlapsAny(solids_, x, y);
            if (!blocked[index(col, row)] && overlapsAny(goals_, x, y)) {
                distance_[index(col, row)] = 0;
                open.push({0.f, index(col, row)});
            }
        }
    const float diagonal = kCell * std::sqrt(2.f);
    while (!open.empty()) {
        const auto [d, at] = open.top();
        open.pop();
        // A cell is queued again each time a shorter way to it is found; entries overtaken by a
        // shorter one are dropped here.
        if (d > distance_[at]) continue;
        const int col = at % cols_, row = at / cols_;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int c = col + dx, r = row + dy;
                if ((!dx && !dy) || c < 0 || r < 0 || c >= cols_ || r >= rows_ || blocked[index(c, r)]) continue;
                const float next = d + (dx && dy ? diagonal : kCell);
                if (next < distance_[index(c, r)]) {
                    distance_[index(c, r)] = next;
                    open.push({next, index(c, r)});
                }
            }
    }
}

// A square pressed into a solid sits in a blocked cell; its free neighbours tell.
float FloorMap::distanceToGoal(float x, float y) const {
    const int col = int(std::floor((x - kLeft) / kCell)), row = int(std::floor((y - kTop) / kCell));
    float best = kUnreachable;
    // The rings widen only while no reachable cell has turned up, and each ring adds 4. With the
    // own cell blocked and the best neighbour at 20, the answer is 24.
    for (int reach = 0; reach <= 2 && best == kUnreachable; ++reach)
        for (int r = row - reach; r <= row + reach; ++r)
            for (int c = col - reach; c <= col + reach; ++c)
                if (c >= 0 && r >= 0 && c < cols_ && r < rows_)
                    best = std::min(best, distance_[index(c, r)] + reach * kCell);
    return best;
}

float FloorMap::gapToGoal(float x, float y) const {
    float best = kUnreachable;
    for (const Box& b : goals_) {
        // The gap on an axis is 0 where the two overlap on it, so a square touching the goal gets
        // 0.
        const float dx = std::max({b.left - (x + kSquareHalf), (x - kSquareHalf) - b.right, 0.f});
        const float dy = std::max({b.top - (y + kSquareHalf), (y - kSquareHalf) - b.bottom, 0.f});
        best = std::min(best, std::hypot(dx, dy));
    }
    return best;
}

}  // namespace solver
