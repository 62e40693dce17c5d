// Fewer key presses for a won plan: each held direction in turn is given the
// direction held before it (or none), and the change is kept while the plan
// still wins. A replay then reads as a few deliberate moves.
#pragma once
#include "tools/solver/attempt.h"
#include "tools/solver/input_plan.h"

namespace solver {

// `plan` (with its whole opening) must win from `start`; the result wins too,
// cut at its winning frame.
InputPlan simplified(const FloorStart& start, const Documents& documents, InputPlan plan);

}  // namespace solver
