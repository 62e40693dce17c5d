// Replays a script against a running engine, frame by frame, with no window
// and no sound device.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "backend/headless/script.h"
#include "backend/headless/snapshot.h"

namespace vx::headless {

// Touch id the `tap` command uses, away from ids a script would pick.
inline constexpr int kTapTouchId = 9999;

struct RunHooks {
    GameView view;
    // Renders the current frame to a PNG; absent when no renderer is built in.
    std::function<bool(const Engine&, const std::string& path)> picture;
};

// Returns 0 on success, 2 when a command fails (message on `err` as "line N: ...").
int runScript(Engine& engine, const std::vector<ScriptCommand>& script, const RunHooks& hooks,
              std::ostream& err);

}  // namespace vx::headless
