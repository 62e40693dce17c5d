// Fewer key presses for a won plan: each held direction in turn is given the
// direction held before it (or none), and the change is kept while the plan
// still wins. A replay then reads as a few deliberate moves.
#pragma once
#include <filesystem>

#include "game/LevelRecord.h"
#include "tools/solver/input_plan.h"

namespace solver {

// `plan` must win; the result wins too, cut at its winning frame.
InputPlan simplified(const game::LevelRecord& record, const std::filesystem::path& documents, InputPlan plan);

}  // namespace solver
