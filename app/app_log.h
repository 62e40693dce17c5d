// The command line's own messages (a script that cannot be read, a failed
// command, where the runner saves) go through the engine's log like every
// other, worded as the runner prints them. Only the usage text is written to
// the streams directly.
#pragma once
#include "engine/log.h"

namespace app {

inline constexpr vx::LogCategory kAppLog = vx::unprefixed("vexabit-climb");

}  // namespace app
