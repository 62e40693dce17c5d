// A won plan as a replay: the runner's script with a short header, played on
// past the gate until the dispatcher has entered the next floor, or on a
// finale level while the finale plays out.
#pragma once
#include <optional>
#include <string>

#include "tools/solver/attempt.h"
#include "tools/solver/input_plan.h"

namespace solver {

// A replay stays a little in the floor it ends in, so it shows that floor was
// entered and not just passed through.
inline constexpr int kSettleFrames = 10;

// A finale's moves last a second.
inline constexpr int kFinaleFrames = 60;

// Frames from the win until the next floor is shown (the finale's frames on a
// finale level); nullopt if the plan (with its whole opening) does not win
// from `start` or the next floor never comes.
std::optional<int> framesAfterWin(const FloorStart& start, const Documents& documents, const InputPlan& plan);

// The script of a single floor: the plan, then `tailFrames` more.
std::string replayScript(const game::LevelRecord& record, const InputPlan& plan, int framesToWin, int tailFrames);

}  // namespace solver
