/*
 * Drives an engine through script commands and passes one status upwards, where anything but 0
 * ends the run. Checking and running a file share one reading loop and differ in the callback it
 * is given: one accepts each command untouched, the other executes it. The same ScriptFile must be
 * checked to its end first, then run, because running starts by rewinding it. Touches and keys are
 * only queued; frames are advanced by wait, frames and await.
 */
#include "backend/headless/runner.h"

#include <sstream>

#include "engine/quoted.h"
#include "engine/replace_file.h"

namespace vx::headless {
namespace {

// A hook left unset means nobody asks the run to stop; calling an empty std::function would throw.
bool stopRequested(const RunHooks& hooks) { return hooks.stopRequested && hooks.stopRequested(); }

// Advances one frame at a time, so that a long wait still stops between two frames when asked to.
bool advance(Engine& engine, double frames, const RunHooks& hooks) {
    // A fraction counts as one more frame: 2.5 runs frames for i = 0, 1 and 2. Zero runs none and
    // does not ask about stopping.
    for (double i = 0; i < frames; ++i) {
        if (stopRequested(hooks)) return false;
        engine.advanceFrames(1);
    }
    return true;
}

std::string snapshotText(const Engine& engine, const GameView& view) {
    // Saved files are the player's: bytes that are not UTF-8 are replaced, never fatal.
    return takeSnapshot(engine, view).dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

// Runs one command; returns 0, or 2 with the reason on `err`, or kStoppedStatus.
int runCommand(Engine& engine, const ScriptCommand& cmd, const RunHooks& hooks, std::ostream& err) {
    using T = ScriptCommand::Type;
    const auto fail = [&](const std::string& why) {
        err << "line " << cmd.line << ": " << why << '\n';
        return 2;
    };
    // Asked here as well as in `advance`, because touch, tap, key, snapshot and picture advance no
    // frame and would otherwise run on after a stop.
    if (stopRequested(hooks)) return kStoppedStatus;
    const std::string shown = printable(cmd.text);
    switch (cmd.type) {
        case T::Wait:
            if (!advance(engine, Engine::framesIn(cmd.ms), hooks)) return kStoppedStatus;
            break;
        case T::Frames:
            if (!advance(engine, cmd.frames, hooks)) return kStoppedStatus;
            break;
        case T::Touch: engine.input.queueTouch(cmd.phase, cmd.touchId, cmd.x, cmd.y); break;
        case T::Tap:
            // Both halves are queued with no frame between them, under one id so that they belong
            // to the same touch.
            engine.input.queueTouch(TouchPhase::Began, kTapTouchId, cmd.x, cmd.y);
            engine.input.queueTouch(TouchPhase::Ended, kTapTouchId, cmd.x, cmd.y);
            break;
        case T::Key: engine.input.queueKey(cmd.down, cmd.text); break;
        case T::Await: {
            // The limit is measured in the engine's time. The scene is tested before the time, so
            // a scene already showing succeeds without a frame, even with a limit of 0.
            const double until = engine.timeMs() + cmd.ms;
            while (engine.scenes.current() != cmd.text && engine.timeMs() < until)
                if (!advance(engine, 1, hooks)) return kStoppedStatus;
            // The loop also ends when time runs out, so the scene is tested once more: one that
            // appears in the very last frame still counts.
            if (engine.scenes.current() != cmd.text) {
                std::ostringstream why;
                why << "scene " << shown << " not shown within " << cmd.ms << " ms (the scene is "
                    << printable(engine.scenes.current()) << ")";
                return fail(why.str());
            }
            break;
        }
        case T::Snapshot:
            // An empty string means the file was written; any other text is the reason it was not.
            if (const std::string why = replaceFile(cmd.text, snapshotText(engine, hooks.view)); !why.empty())
                return fail("cannot write snapshot " + shown + ": " + why);
            break;
        case T::Picture:
            if (!hooks.picture) return fail("pictures need the SDL backend, which this build lacks");
            // Refused before the frame is rendered, which takes a while.
            if (const std::string why = whyNotReplaceable(cmd.text); !why.empty())
                return fail("cannot write picture " + shown + ": " + why);
            if (!hooks.picture(engine, cmd.text)) return fail("cannot write picture " + shown);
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
        // A blank or comment line matches neither this test nor the one above and is passed over.
        if (const auto* cmd = std::get_if<ScriptCommand>(&line))
            if (const int status = use(*cmd); status != 0) return status;
    }
    // nextLine returns false both at the end and on a failure, and only the error text tells them
    // apart. Without this test a file that broke off midway would count as complete.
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

int checkScriptFile(ScriptFile& file, std::ostream& err) {
    return eachCommand(file, err, [](const ScriptCommand&) { return 0; });
}

int runScriptFile(Engine& engine, ScriptFile& checked, const RunHooks& hooks, std::ostream& err,
                  const std::function<void()>& start) {
    // Rewinding comes before `start`, so a file that cannot be read again fails before anything is
    // launched. Each line is then parsed anew, which saves keeping the checked commands in memory.
    if (!checked.rewind()) {
        err << checked.error() << '\n';
        return 2;
    }
    start();
    return eachCommand(checked, err, [&](const ScriptCommand& cmd) { return runCommand(engine, cmd, hooks, err); });
}

}  // namespace vx::headless
