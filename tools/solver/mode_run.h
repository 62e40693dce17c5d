// A mode's floors as one run (the climb, or the descent): from the first
// floor's dispatcher, floor after floor in the dispatcher's order. A floor
// plays the same whichever road enters it, so a floor with a replay of its own
// plays that replay up to its win; the others are searched from where the
// floors before them left the game. The run's replay checks the roads between
// floors too.
#pragma once
#include <filesystem>
#include <optional>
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
// one mode (runFloors); `replays` is where their own replays are
// (SCENE.script), if anywhere.
RunReport solveRun(const std::vector<game::LevelRecord>& floors, const SearchOptions& options,
                   const std::optional<std::filesystem::path>& replays = std::nullopt);

}  // namespace solver
