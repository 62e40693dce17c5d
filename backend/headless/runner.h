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
int runScript(Engine& engine, const std::vector<ScriptCommand>& script, const RunHooks& hooks, std::ostream& err);

// Runs the script file at `path` as the command does: checks every line first, so that a bad line stops
// the run before anything happens, then calls `start` and runs the file line by line. Returns as
// `runScript` does; a path that is not a regular file, or cannot be read, is named on `err`.
int runScriptFile(Engine& engine, const std::string& path, const RunHooks& hooks, std::ostream& err,
                  const std::function<void()>& start);

}  // namespace vx::headless
