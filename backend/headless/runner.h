// Replays a script against a running engine, frame by frame, with no window
// and no sound device.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "backend/headless/script.h"
#include "backend/headless/script_file.h"
#include "backend/headless/snapshot.h"

namespace vx::headless {

// Touch id the `tap` command uses, away from ids a script would pick.
inline constexpr int kTapTouchId = 9999;

// What a run returns when `RunHooks::stopRequested` ended it.
inline constexpr int kStoppedStatus = 1;

struct RunHooks {
    GameView view;
    // Renders the current frame to a PNG; absent when no renderer is built in.
    std::function<bool(const Engine&, const std::string& path)> picture;
    // Asked before every frame and command; true ends the run there (a signal asked the command to stop).
    std::function<bool()> stopRequested;
};

// Returns 0 on success, 2 when a command fails (message on `err` as "line N: ..."), or kStoppedStatus.
int runScript(Engine& engine, const std::vector<ScriptCommand>& script, const RunHooks& hooks, std::ostream& err);

// Reads the whole file once and checks every line, so that a bad line stops the run before anything
// happens. Returns 0, or 2 with what is wrong on `err`: a bad line as "line N: ...", a path that is not a
// regular file, or cannot be read, by its name.
int checkScriptFile(ScriptFile& file, std::ostream& err);

// Runs a file that `checkScriptFile` passed: calls `start`, then runs it line by line. Returns as
// `runScript` does, and 2 with a line on `err` when the file no longer holds what was checked.
int runScriptFile(Engine& engine, ScriptFile& checked, const RunHooks& hooks, std::ostream& err,
                  const std::function<void()>& start);

}  // namespace vx::headless
