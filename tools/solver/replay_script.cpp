#include "tools/solver/replay_script.h"

#include <sstream>

#include "tools/solver/attempt.h"

namespace solver {
namespace {

constexpr int kMostFramesToNextFloor = 60 * 5;
constexpr int kSettleFrames = 10;  // the next floor stays entered, not just passed through

}  // namespace

std::optional<int> framesAfterWin(const game::LevelRecord& record, const std::filesystem::path& documents,
                                  const InputPlan& plan) {
    Attempt attempt(record, documents, plan.opening);
    if (attempt.play(plan.segments) != Outcome::Won) return std::nullopt;
    vx::Engine& engine = attempt.session().engine;
    const std::string next = attempt.session().nextScene();
    for (int frames = 1; frames <= kMostFramesToNextFloor; ++frames) {
        engine.advanceFrames(1);
        if (engine.scenes.current() == next) return frames + kSettleFrames;
    }
    return std::nullopt;
}

std::string replayScript(const game::LevelRecord& record, const InputPlan& plan, int framesToWin, int tailFrames) {
    std::ostringstream out;
    const char* goal = record.unlockNumber ? "exit gate" : "finale button";
    out << "# " << record.label.text << " (" << record.sceneName << "): from the start to the " << goal << " in "
        << framesToWin << " frames,\n"
        << "# then " << tailFrames << " frames on into the next floor. Found by tools/solver; the replay\n"
        << "# tests check that it still wins the floor.\n";
    for (const vx::headless::ScriptCommand& c : planCommands(plan, tailFrames)) out << scriptLine(c) << '\n';
    return out.str();
}

}  // namespace solver
