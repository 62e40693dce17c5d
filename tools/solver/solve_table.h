// The solver's answers in words: one line per floor as it finishes, and the
// table of every floor at the end.
#pragma once
#include <string>
#include <vector>

#include "game/floors/level_record.h"
#include "tools/solver/explorer.h"

namespace solver {

struct FloorResult {
    game::LevelRecord record;
    SearchReport search;
    std::string problem;  // set when a won plan failed its replay check
};

std::string summaryLine(const FloorResult& result);
// "N of M floors won; slowest search: FLOOR, S s", and every floor not won
// with how near it came.
std::string resultHeadline(const std::vector<FloorResult>& results);
std::string resultTable(const std::vector<FloorResult>& results, int threads);

}  // namespace solver
