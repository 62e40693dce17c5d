// Search options for the solver's tests: a few threads, and a number of
// rounds that decides where the search stops, never the clock.
#pragma once
#include "tools/solver/explorer.h"
#include "tools/solver/scratch_dir.h"

namespace solvertest {

inline solver::SearchOptions testSearch(int threads, int rounds, const solver::ScratchDir& work) {
    solver::SearchOptions options;
    options.threads = threads;
    options.maxRounds = rounds;
    options.timeLimitSeconds = 1e9;
    options.workDir = work.path();
    return options;
}

}  // namespace solvertest
