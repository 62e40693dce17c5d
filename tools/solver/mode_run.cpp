/*
 * Builds one script that plays a list of floors in turn, entered through the dispatcher. The
 * commands so far are the opening of every further step: they are played to find when the next
 * floor appears, then that floor's own replay is appended or a search carries on from there. Each
 * part is written out as it is won. The finished text is then replayed from the start, and the
 * report gets a script only if that check passes.
 */
#include "tools/solver/mode_run.h"

#include <fstream>
#include <sstream>

#include "tools/solver/attempt.h"
#include "tools/solver/replay_check.h"
#include "tools/solver/replay_script.h"

namespace solver {
namespace {

using vx::headless::ScriptCommand;

// 300 frames, the limit for each wait on the dispatcher to open a floor.
constexpr int kMostFramesToAFloor = 60 * 5;

void writeLines(std::ostream& out, const std::vector<ScriptCommand>& commands, std::size_t from) {
    for (std::size_t i = from; i < commands.size(); ++i) out << scriptLine(commands[i]) << '\n';
}

// Returns an empty string when the run holds, otherwise the first thing that went wrong. A script
// error is tested first, since the later results mean little once the script has stopped.
std::string checkReplay(const std::vector<game::LevelRecord>& floors, const Documents& documents,
                        const std::string& script) {
    std::istringstream in(script);
    const RunResult r = replayRun(floors.front(), documents, in);
    if (!r.error.empty()) return "the run's script failed: " + r.error;
    if (r.scenesShown != scenesOfAWonRun(floors)) return "the run's replay did not show the floors in turn";
    if (r.savedProgress != progressAfterWinning(floors.back()))
        return "the run's replay did not save the last progress";
    // A last floor with no unlockNumber is one that ends in the finale, the same test solveRun
    // uses to choose the tail.
    if (!floors.back().unlockNumber && !r.finale) return "the run's replay did not run the finale";
    if (r.lowestLives < kStartLives) return "the run's replay lost a life";
    return "";
}

// The floor's own replay up to its win, if there is one that wins.
std::optional<std::vector<ScriptCommand>> ownReplay(const game::LevelRecord& floor,
                                                    const std::optional<std::filesystem::path>& replays,
                                                    const SearchOptions& options) {
    if (!replays) return std::nullopt;
    std::ifstream script(*replays / (floor.sceneName + ".script"));
    if (!script) return std::nullopt;
    std::string why;
    std::optional<std::vector<ScriptCommand>> cut = commandsToWin(floor, options.workDir / "own", script, why);
    // A replay that no longer wins is not an error: the reason is passed to progress, if set, and
    // the empty result sends solveRun to the search.
    if (!cut && options.progress) options.progress(floor.sceneName + ".script does not win (" + why + "); searching");
    return cut;
}

}  // namespace

RunReport solveRun(const std::vector<game::LevelRecord>& floors, const SearchOptions& options,
                   const std::optional<std::filesystem::path>& replays) {
    RunReport report;
    if (floors.empty()) {
        report.problem = "the run has no floors";
        return report;
    }
    const std::filesystem::path documents = options.workDir / "run";
    // Only floor and opening change from here on; the rest stays as set for the first floor,
    // because each step plays the run again from its entry.
    FloorStart start{floors.front(), floors.front(), Entry::Dispatcher, {}, ""};
    std::ostringstream script;
    script << "# The " << modeName(floors.front().mode) << " in one run: entered at \""
           << dispatcherScene(floors.front()) << "\" with the progress of " << floors.front().label.text << " and "
           << kStartLives << " lives, it wins\n# " << floors.front().label.text << " to " << floors.back().label.text
           << " in turn without a death. Found by tools/solver --run " << modeArgument(floors.front().mode)
           << "; the replay tests\n"
           << "# check that it still does.\n";
    std::vector<ScriptCommand> run;
    for (const game::LevelRecord& floor : floors) {
        start.floor = floor;
        start.opening = run;
        const std::optional<int> enter = framesUntilScene(start, documents, floor.sceneName, kMostFramesToAFloor);
        if (!enter) {
            report.problem = "the dispatcher never opened " + floor.label.text;
            return report;
        }
        // Taken before the wait is added, so writeLines puts out the wait together with the
        // floor's own commands.
        const std::size_t partStart = run.size();
        if (*enter > 0) run.push_back(framesCommand(*enter));
        start.opening = run;
        if (const std::optional<std::vector<ScriptCommand>> own = ownReplay(floor, replays, options)) {
            SearchReport played;
            played.won = true;
            played.byOwnReplay = true;
            played.framesToWin = frameCount(*own);
            report.floors.push_back({floor, played, {}});
            run.insert(run.end(), own->begin(), own->end());
            script << "# " << floor.label.text << " (" << floor.sceneName << "): won " << played.framesToWin
                   << " frames after it is shown, by its own replay\n";
        } else {
            report.floors.push_back({floor, searchFloor(start, options), {}});
            const SearchReport& found = report.floors.back().search;
            // The run ends here with no script and no problem text; the lost search, last in
            // report.floors, tells why.
            if (!found.won) return report;
            // This replaces the whole run, whereas an own replay is appended. The plan's opening
            // must therefore repeat the commands so far, or partStart would no longer mark where
            // this floor begins.
            run = planCommands(found.plan, 0);
            script << "# " << floor.label.text << " (" << floor.sceneName << "): won " << found.framesToWin
                   << " frames after it is shown\n";
        }
        writeLines(script, run, partStart);
    }
    start.opening = run;
    const bool finale = !floors.back().unlockNumber;
    // After a finale there is no next scene to wait for, so a fixed length is used; otherwise the
    // tail lasts until the next floor's scene opens.
    const std::optional<int> tail =
        finale ? kFinaleFrames : framesUntilScene(start, documents, nextScene(floors.back()), kMostFramesToAFloor);
    if (!tail) {
        report.problem = "the dispatcher never opened the floor after " + floors.back().label.text;
        return report;
    }
    script << (finale ? "# on as the finale plays out\n" : "# on into the next floor\n")
           << scriptLine(framesCommand(*tail + kSettleFrames)) << '\n';
    // The check reads the text just composed, not the command list, so it also covers how the
    // commands were written out.
    report.problem = checkReplay(floors, documents, script.str());
    if (report.problem.empty()) report.script = script.str();
    return report;
}

}  // namespace solver
