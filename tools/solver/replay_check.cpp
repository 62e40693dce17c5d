#include "tools/solver/replay_check.h"

#include <sstream>

#include "backend/headless/runner.h"
#include "game/savedValue.h"
#include "tools/solver/floor_session.h"

namespace solver {

bool ReplayResult::won() const {
    return error.empty() && savedProgress == expectedProgress && scene == expectedScene && lives == kStartLives;
}

std::string ReplayResult::describe() const {
    auto number = [](const std::optional<int>& n) { return n ? std::to_string(*n) : std::string("not set"); };
    std::ostringstream out;
    if (!error.empty()) return "the script failed: " + error;
    out << "after " << frames << " frames: progress saved " << number(savedProgress) << " (a win saves "
        << number(expectedProgress) << "), scene \"" << scene << "\" (a win enters \"" << expectedScene << "\"), "
        << lives << " lives (of " << kStartLives << ")";
    return out.str();
}

ReplayResult replayFloor(const game::LevelRecord& record, const std::filesystem::path& documents,
                         const std::vector<vx::headless::ScriptCommand>& script) {
    ReplayResult result;
    FloorSession session(record, documents);
    std::ostringstream err;
    const std::uint64_t startFrame = session.engine.frame();
    if (vx::headless::runScript(session.engine, script, {}, err) != 0) result.error = err.str();
    result.frames = int(session.engine.frame() - startFrame);
    const bool climb = record.mode == game::LevelMode::Climb;
    game::loadSavedValue(session.engine.storage,
                         climb ? game::savedFiles::UnlockedLevels : game::savedFiles::UnlockedLevelsDec,
                         result.savedProgress);
    result.expectedProgress = record.unlockNumber;
    result.scene = session.engine.scenes.current();
    result.expectedScene = session.nextScene();
    result.lives = game::countOf(session.game->state.numberOfLifes);
    return result;
}

ReplayResult replayFloor(const game::LevelRecord& record, const std::filesystem::path& documents,
                         std::istream& script) {
    vx::headless::ParsedScript parsed = vx::headless::parseScript(script);
    if (const auto* bad = std::get_if<vx::headless::ScriptError>(&parsed)) {
        ReplayResult result;
        result.error = "line " + std::to_string(bad->line) + ": " + bad->message;
        return result;
    }
    return replayFloor(record, documents, std::get<std::vector<vx::headless::ScriptCommand>>(parsed));
}

}  // namespace solver
