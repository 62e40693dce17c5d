// The solver command that writes replays afresh, as a failing test names it:
// this build's solver binary and the replays' folder by their full paths, so
// that it runs as pasted from any directory.
#pragma once
#include <string>

namespace replaytest {

inline std::string solverCommand(const std::string& arguments) {
    return std::string(VX_SOLVER_BINARY) + " " + arguments + " --write " + VX_REPLAYS_DIR;
}

}  // namespace replaytest
