/*
 * Plays runner scripts on a fresh FloorSession and reads the outcome from the game itself: saved
 * progress, scene shown, finale and lives. replayFloor first notes what a win should leave behind,
 * brings the session to the floor, runs the script and then reads the same values again. replayRun
 * looks on at every frame instead, because scenes and lives in the middle of a run count too.
 * commandsToWin steps the frames itself to find the one that wins. The last two functions play
 * nothing and work out from the records what a won run should show and save.
 */
#include "tools/solver/replay_check.h"

#include <algorithm>
#include <sstream>

#include "backend/headless/runner.h"
#include "game/runtime/saved_value.h"
#include "tools/solver/floor_session.h"
#include "tools/solver/input_plan.h"

namespace solver {
namespace {

using vx::headless::ScriptCommand;

constexpr int kMostFramesToTheFloor = 60 * 20;  // the menu's reveal, its walk to the gate, the dispatcher's wait

// The commands, or the parse error as text.
std::variant<std::vector<ScriptCommand>, std::string> parse(std::istream& script) {
    vx::headless::ParsedScript parsed = vx::headless::parseScript(script);
    if (const auto* bad = std::get_if<vx::headless::ScriptError>(&parsed))
        return "line " + std::to_string(bad->line) + ": " + bad->message;
    return std::get<std::vector<ScriptCommand>>(std::move(parsed));
}

// Runs the script on the session; "" or what went wrong.
std::string run(FloorSession& session, std::istream& script, int& frames) {
    // The whole script is parsed before the first frame, so a parse error plays nothing and leaves
    // frames as the caller set it. The count is a difference of engine frames, which leaves out
    // those reachFloor spent earlier, and it is set even when the script fails midway.
    auto parsed = parse(script);
    if (const std::string* error = std::get_if<std::string>(&parsed)) return *error;
    std::ostringstream err;
    const std::uint64_t startFrame = session.engine.frame();
    const int status = vx::headless::runScript(session.engine, std::get<std::vector<ScriptCommand>>(parsed), {}, err);
    frames = int(session.engine.frame() - startFrame);
    return status == 0 ? "" : err.str();
}

std::optional<int> savedProgress(const FloorSession& session, const game::LevelRecord& record) {
    std::optional<int> progress;
    const bool climb = record.mode == game::LevelMode::Climb;
    game::loadSavedValue(session.engine.storage,
                         climb ? game::savedFiles::UnlockedLevels : game::savedFiles::UnlockedLevelsDec, progress);
    return progress;
}

}  // namespace

bool ReplayResult::won() const {
    // Two empty progress values compare equal, so a finale level passes with nothing saved as long
    // as nothing was saved before it either.
    return error.empty() && savedProgress == expectedProgress && scene == expectedScene && finale == expectedFinale &&
           lives == kStartLives;
}

std::string ReplayResult::describe() const {
    auto number = [](const std::optional<int>& n) { return n ? std::to_string(*n) : std::string("not set"); };
    std::ostringstream out;
    if (!error.empty()) return "the script failed: " + error;
    out << "after " << frames << " frames: progress saved " << number(savedProgress) << " (a win saves "
        << number(expectedProgress) << "), scene \"" << scene << "\" (a win enters \"" << expectedScene << "\"), "
        << (expectedFinale ? finale ? "the finale ran, " : "no finale, " : "") << lives << " lives (of " << kStartLives
        << ")";
    return out.str();
}

bool reachFloor(FloorSession& session, const game::LevelRecord& floor, int mostFrames) {
    vx::Engine& engine = session.engine;
    const char* gateSide = floor.mode == game::LevelMode::Climb ? "right" : "left";
    bool walking = false;
    // The scene is looked at before each advance: a floor already shown costs no frame, and one
    // that appears after exactly mostFrames frames still counts.
    for (int frame = 0; frame <= mostFrames; ++frame) {
        const std::string& shown = engine.scenes.current();
        if (shown == floor.sceneName) return true;
        const bool atMenu = shown == "menu";
        // atMenu differs from walking only when the menu has just appeared or gone, so the key is
        // queued once for each change and stays held in between.
        if (atMenu != walking) engine.input.queueKey(atMenu, gateSide);
        walking = atMenu;
        engine.advanceFrames(1);
    }
    return false;
}

ReplayResult replayFloor(const game::LevelRecord& record, const Documents& documents, std::istream& script,
                         Entry entry) {
    ReplayResult result;
    FloorSession session(record, documents, entry);
    // A record without an unlock number is a finale level: a win there leaves the progress and the
    // scene as they were. That progress has to be read here, before any frame is played, or the
    // check would compare the end with itself.
    result.expectedFinale = !record.unlockNumber;
    result.expectedProgress = result.expectedFinale ? savedProgress(session, record) : record.unlockNumber;
    result.expectedScene = result.expectedFinale ? record.sceneName : nextScene(record);
    if (!reachFloor(session, record, kMostFramesToTheFloor)) result.error = "the road never showed " + record.sceneName;
    if (result.error.empty()) result.error = run(session, script, result.frames);
    // These are read after a failure too, so the result still tells where the game stood.
    result.savedProgress = savedProgress(session, record);
    result.scene = session.engine.scenes.current();
    result.finale = session.standing().finale;
    result.lives = session.standing().lives;
    return result;
}

RunResult replayRun(const game::LevelRecord& first, const Documents& documents, std::istream& script) {
    RunResult result;
    FloorSession session(first, documents, Entry::Dispatcher);
    // The first scene is entered before the callback exists, so back() always has an element.
    // lowestLives needs the starting lives, since its default of 0 would win every min.
    result.scenesShown.push_back(session.engine.scenes.current());
    result.lowestLives = session.standing().lives;
    // The callback holds references to result and session. result is declared first, so it
    // outlives the session whose engine calls back into it.
    session.engine.onFrame([&] {
        const std::string& now = session.engine.scenes.current();
        // Only a change of name adds an entry, so a floor restarted under the same scene name is
        // listed once.
        if (result.scenesShown.back() != now) result.scenesShown.push_back(now);
        result.lowestLives = std::min(result.lowestLives, session.standing().lives);
    });
    result.error = run(session, script, result.frames);
    result.savedProgress = savedProgress(session, first);
    result.finale = session.standing().finale;
    return result;
}

std::optional<std::vector<ScriptCommand>> commandsToWin(const game::LevelRecord& record, const Documents& documents,
                                                        std::istream& script, std::string& why) {
    auto parsed = parse(script);
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
        why = *error;
        return std::nullopt;
    }
    FloorSession session(record, documents);
    const Standing atStart = session.standing();
    std::vector<ScriptCommand> kept;
    std::ostringstream err;
    for (const ScriptCommand& command : std::get<std::vector<ScriptCommand>>(parsed)) {
        if (command.type == ScriptCommand::Type::Await || command.type == ScriptCommand::Type::Wait) {
            why = "line " + std::to_string(command.line) + ": only frames, keys, touches and taps are cut";
            return std::nullopt;
        }
        // Commands other than Frames run as a script of one command and are kept whole; the
        // standing is looked at only after the single frames below.
        if (command.type != ScriptCommand::Type::Frames) {
            if (vx::headless::runScript(session.engine, {command}, {}, err) != 0) {
                why = err.str();
                return std::nullopt;
            }
            kept.push_back(command);
            continue;
        }
        // Suppose the script is 30 frames, a key, then 50 frames, and the floor is won 12 frames
        // into the last command: the result is 30 frames, the key and 12 frames. Lives are checked
        // first, so a frame that both loses a life and makes progress is a loss.
        for (int frame = 1; frame <= command.frames; ++frame) {
            session.engine.advanceFrames(1);
            const Standing now = session.standing();
            if (now.lives < atStart.lives) {
                why = "a life is lost " + std::to_string(frameCount(kept) + frame) + " frames in";
                return std::nullopt;
            }
            if (now.progressedFrom(atStart)) {
                kept.push_back(framesCommand(frame));
                return kept;
            }
        }
        // Added only after its frames have been played, because frameCount(kept) + frame above
        // would otherwise count them twice.
        kept.push_back(command);
    }
    why = "the floor is not won within its " + std::to_string(frameCount(kept)) + " frames";
    return std::nullopt;
}

// Floors A and B, with B unlocking C, give dispatcher, A, dispatcher, B, dispatcher, C. If B is a
// finale level the list stops at B; an empty list of floors gives no scenes.
std::vector<std::string> scenesOfAWonRun(const std::vector<game::LevelRecord>& floors) {
    std::vector<std::string> scenes;
    for (const game::LevelRecord& floor : floors) {
        scenes.push_back(dispatcherScene(floor));
        scenes.push_back(floor.sceneName);
    }
    if (!floors.empty() && floors.back().unlockNumber) {
        scenes.push_back(dispatcherScene(floors.back()));
        scenes.push_back(nextScene(floors.back()));
    }
    return scenes;
}

// The climb counts up and the descent down: a finale at level 10 gives 10 in the climb, and one at
// level 1 gives 0 in the descent.
std::optional<int> progressAfterWinning(const game::LevelRecord& last) {
    if (last.unlockNumber) return last.unlockNumber;
    return last.mode == game::LevelMode::Climb ? last.levelNumber : last.levelNumber - 1;
}

}  // namespace solver
