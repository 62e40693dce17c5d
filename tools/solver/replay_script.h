// A won plan as a replay: the runner's script with a short header, played on
// past the gate until the dispatcher has entered the next floor.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "game/LevelRecord.h"
#include "tools/solver/input_plan.h"

namespace solver {

// Frames from the win to a little after the next floor is entered; nullopt
// if the plan does not win or the next floor never comes.
std::optional<int> framesAfterWin(const game::LevelRecord& record, const std::filesystem::path& documents,
                                  const InputPlan& plan);

std::string replayScript(const game::LevelRecord& record, const InputPlan& plan, int framesToWin, int tailFrames);

}  // namespace solver
