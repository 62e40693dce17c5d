/*
 * Plays script commands against the engine and turns a failure into a message and status 2. A
 * script file goes through `eachCommand` twice: first with a callback that does nothing, to check
 * the lines, then, after a rewind and `start`, with `runCommand`. Of the commands, only wait,
 * frames and await advance the engine; touches and keys are queued, and snapshots and pictures
 * take the state as it stands.
 */
#include "backend/headless/runner.h"

#include <fstream>

#include "backend/headless/script_file.h"

namespace vx::headless {
namespace {

bool writeSnapshot(const Engine& engine, const GameView& view, const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) return false;
    // Saved files are the player's: bytes that are not UTF-8 are replaced, never fatal.
    out << takeSnapshot(engine, view).dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing here brings out a late write error, such as a full disk, while it can still be
    // returned; the destructor would swallow it.
    out.flush();
    return bool(out);
}

// Runs one command; returns 0, or 2 with the reason on `err`.
int runCommand(Engine& engine, const ScriptCommand& cmd, const RunHooks& hooks, std::ostream& err) {
    using T = ScriptCommand::Type;
    switch (cmd.type) {
        case T::Wait: engine.advanceMs(cmd.ms); break;
        case T::Frames: engine.advanceFrames(cmd.frames); break;
        case T::Touch: engine.input.queueTouch(cmd.phase, cmd.touchId, cmd.x, cmd.y); break;
        // Press and release are queued with no frame advanced between them; a script that needs a
        // held touch uses two `touch` lines with a `wait` between.
        case T::Tap:
            engine.input.queueTouch(TouchPhase::Began, kTapTouchId, cmd.x, cmd.y);
            engine.input.queueTouch(TouchPhase::Ended, kTapTouchId, cmd.x, cmd.y);
            break;
        case T::Key: engine.input.queueKey(cmd.down, cmd.text); break;
        case T::Await: {
            // The deadline is in engine time, not wall time. The scene is tested before each
            // frame, so awaiting the one already shown succeeds at once, even with 0 ms, and the
            // test after the loop accepts a scene that appears on the last frame.
            const double until = engine.timeMs() + cmd.ms;
            while (engine.scenes.current() != cmd.text && engine.timeMs() < until) engine.advanceFrames(1);
            if (engine.scenes.current() != cmd.text) {
                err << "line " << cmd.line << ": scene " << cmd.text << " not shown within " << cmd.ms
                    << " ms (the scene is " << engine.scenes.current() << ")\n";
                return 2;
            }
            break;
        }
        case T::Snapshot:
            if (!writeSnapshot(engine, hooks.view, cmd.text)) {
                err << "line " << cmd.line << ": cannot write snapshot " << cmd.text << '\n';
                return 2;
            }
            break;
        case T::Picture:
            if (!hooks.picture) {
                err << "line " << cmd.line << ": pictures need the SDL backend, which this build lacks\n";
                return 2;
            }
            if (!hooks.picture(engine, cmd.text)) {
                err << "line " << cmd.line << ": cannot write picture " << cmd.text << '\n';
                return 2;
            }
            break;
    }
    return 0;
}

// Hands every command of the file to `use`, stopping at the first bad line or failing command.
int eachCommand(ScriptFile& file, std::ostream& err, const std::function<int(const ScriptCommand&)>& use) {
    std::string text;
    while (file.nextLine(text)) {
        const ScriptLine line = parseScriptLine(text, file.lineNumber());
        if (const auto* error = std::get_if<ScriptError>(&line)) {
            err << "line " << error->line << ": " << error->message << '\n';
            return 2;
        }
        // A blank or comment line holds neither an error nor a command and falls through to the
        // next one.
        if (const auto* cmd = std::get_if<ScriptCommand>(&line))
            if (const int status = use(*cmd); status != 0) return status;
    }
    // `nextLine` returns false both at the end and on a failure; only the error text tells them
    // apart.
    if (!file.error().empty()) {
        err << file.error() << '\n';
        return 2;
    }
    return 0;
}

}  // namespace

int runScript(Engine& engine, const std::vector<ScriptCommand>& script, const RunHooks& hooks, std::ostream& err) {
    for (const ScriptCommand& cmd : script)
        if (const int status = runCommand(engine, cmd, hooks, err); status != 0) return status;
    return 0;
}

int runScriptFile(Engine& engine, const std::string& path, const RunHooks& hooks, std::ostream& err,
                  const std::function<void()>& start) {
    // Both passes use this one open file, so they read the same file even if the path is replaced
    // meanwhile. Lines are parsed again in the second pass instead of being kept, so memory does
    // not grow with the script.
    ScriptFile file(path);
    if (const int status = eachCommand(file, err, [](const ScriptCommand&) { return 0; }); status != 0) return status;
    if (!file.rewind()) {
        err << file.error() << '\n';
        return 2;
    }
    start();
    return eachCommand(file, err, [&](const ScriptCommand& cmd) { return runCommand(engine, cmd, hooks, err); });
}

}  // namespace vx::headless
