// The solver's documents directories are the runner's scratch directories.
#pragma once
#include "backend/headless/scratch_dir.h"

namespace solver {
using vx::headless::ScratchDir;
}  // namespace solver
