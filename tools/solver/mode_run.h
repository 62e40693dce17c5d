// A mode's floors as one run (the climb, or the descent): from the first
// floor's dispatcher, floor after floor in the dispatcher's order, each
// searched from where the floors before it left the game. Its replay checks
// the roads between floors too.
#pragma once
#include <string>
#include <vector>

#include "tools/solver/explorer.h"
#include "tools/solver/solve_table.h"

namespace solver {

struct RunReport {
    std::vector<FloorResult> floors;  // as far as the run got
    std::string script;               // set when every floor was won and the replay checked
    std::string problem;
};

// `floors` are the run's floors in the order the dispatcher opens them, all of
// one mode (runFloors).
RunReport solveRun(const std::vector<game::LevelRecord>& floors, const SearchOptions& options);

}  // namespace solver
