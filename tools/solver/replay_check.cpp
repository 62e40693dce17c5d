#include "tools/solver/replay_check.h"

#include <algorithm>
#include <sstream>

#include "backend/headless/runner.h"
#include "game/runtime/savedValue.h"
#include "tools/solver/floor_session.h"

namespace solver {
namespace {

using vx::headless::ScriptCommand;

// The commands, or the parse error as text.
std::variant<std::vector<ScriptCommand>, std::string> parse(std::istream& script) {
    vx::headless::ParsedScript parsed = vx::headless::parseScript(script);
    if (const auto* bad = std::get_if<vx::headless::ScriptError>(&parsed))
        return "line " + std::to_string(bad->line) + ": " + bad->message;
    return std::get<std::vector<ScriptCommand>>(std::move(parsed));
}

// Runs the script on the session; "" or what went wrong.
std::string run(FloorSession& session, std::istream& script, int& frames) {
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
    return error.empty() && savedProgress == expectedProgress && scene == expectedScene && finale == expectedFinale &&
           lives == kStartLives;
}

std::string ReplayResult::describe() const {
    auto number = [](const std::optional<int>& n) { return n ? std::to_string(*n) : std::string("not set"); };
    std::ostringstream out;
    if (!error.empty()) return "the script failed: " + error;
    out << "after " << frames << " frames: progress saved " << number(savedProgress) << " (a win saves "
        << number(expectedProgress) << "), scene \"" << scene << "\" (a win enters \"" << expectedScene << "\"), "
        << (expectedFinale ? finale ? "the finale ran, " : "no finale, " : "") << lives << " lives (of "
        << kStartLives << ")";
    return out.str();
}

ReplayResult replayFloor(const game::LevelRecord& record, const std::filesystem::path& documents,
                         std::istream& script) {
    ReplayResult result;
    FloorSession session(record, documents);
    result.expectedFinale = !record.unlockNumber;
    result.expectedProgress = result.expectedFinale ? savedProgress(session, record) : record.unlockNumber;
    result.expectedScene = result.expectedFinale ? record.sceneName : nextScene(record);
    result.error = run(session, script, result.frames);
    result.savedProgress = savedProgress(session, record);
    result.scene = session.engine.scenes.current();
    result.finale = session.standing().finale;
    result.lives = session.standing().lives;
    return result;
}

RunResult replayRun(const game::LevelRecord& first, const std::filesystem::path& documents, std::istream& script) {
    RunResult result;
    FloorSession session(first, documents, Entry::Dispatcher);
    result.scenesShown.push_back(session.engine.scenes.current());
    result.lowestLives = session.standing().lives;
    session.engine.onFrame([&] {
        const std::string& now = session.engine.scenes.current();
        if (result.scenesShown.back() != now) result.scenesShown.push_back(now);
        result.lowestLives = std::min(result.lowestLives, session.standing().lives);
    });
    result.error = run(session, script, result.frames);
    result.savedProgress = savedProgress(session, first);
    return result;
}

std::vector<std::string> scenesOfAWonRun(const std::vector<game::LevelRecord>& floors) {
    std::vector<std::string> scenes;
    for (const game::LevelRecord& floor : floors) {
        scenes.push_back(dispatcherScene(floor));
        scenes.push_back(floor.sceneName);
    }
    if (!floors.empty()) {
        scenes.push_back(dispatcherScene(floors.back()));
        scenes.push_back(nextScene(floors.back()));
    }
    return scenes;
}

}  // namespace solver
