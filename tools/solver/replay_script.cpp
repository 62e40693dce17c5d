/*
 * Times the way from a win to the next floor by playing the plan again, and writes a plan out as
 * script text under a comment header. The tail passed to replayScript is played after the plan's
 * own commands.
 */
#include "tools/solver/replay_script.h"

#include <sstream>

namespace solver {
namespace {

constexpr int kMostFramesToNextFloor = 60 * 5;

}  // namespace

std::optional<int> framesAfterWin(const FloorStart& start, const Documents& documents, const InputPlan& plan) {
    if (!start.floor.unlockNumber) return kFinaleFrames;
    FloorStart won = start;
    // The plan's commands, with no tail, replace the start's opening instead of extending it, so
    // the plan must carry its whole opening.
    won.opening = planCommands(plan, 0);
    return framesUntilScene(won, documents, nextScene(start.floor), kMostFramesToNextFloor);
}

std::string replayScript(const game::LevelRecord& record, const InputPlan& plan, int framesToWin, int tailFrames) {
    std::ostringstream out;
    const char* goal = record.unlockNumber ? "exit gate" : "finale button";
    out << "# " << record.label.text << " (" << record.sceneName << "): from the start to the " << goal << " in "
        << framesToWin << " frames,\n"
        << "# then " << tailFrames
        << (record.unlockNumber ? " frames on into the next floor" : " frames on as it plays out")
        << ". Found by tools/solver; the replay\n"
        << "# tests check that it still wins the floor.\n";
    for (const vx::headless::ScriptCommand& c : planCommands(plan, tailFrames)) out << scriptLine(c) << '\n';
    return out.str();
}

}  // namespace solver
