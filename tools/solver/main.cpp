// tools/solver: finds, on the real engine running headless, held directions
// that take the square from a floor's start to its exit gate, and writes them
// as a replay script.
//   solver SCENE [options]   one floor; the script goes to stdout (or --write)
//   solver --all [options]   every floor in the catalogue, then a table
//   solver --run [climb|descend] [options]
//                            a mode's floors in one run (the climb unless
//                            told), floor after floor from its dispatcher
//                            (written as climb.run or descend.run by --write;
//                            a floor with a replay in that folder plays it)
// Options: --threads N (8), --time SECONDS per floor (120), --seed N (1),
//   solver --game --write DIR
//                            the whole game from launch, composed from DIR's
//                            replays, checked and written as DIR/game.run
//          --write DIR (write DIR/SCENE.script for every floor won), --quiet
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "tools/command_line.h"
#include "tools/solver/explorer.h"
#include "tools/solver/floor_session.h"
#include "tools/solver/game_run.h"
#include "tools/solver/mode_run.h"
#include "tools/solver/replay_check.h"
#include "tools/solver/replay_script.h"
#include "tools/solver/scratch_dir.h"
#include "tools/solver/solve_table.h"

namespace {

namespace fs = std::filesystem;

// Turns a command line into one of four jobs: searching named floors, searching both modes'
// floors, solving one mode's floors as a single run, or composing the whole game from replays
// already in a directory. The parsed command is passed read-only to the job that main picks.
// Wherever a script is made here, it is replayed or played through before it is printed or
// written, in a scratch directory made for that job. Progress and failures go to stderr, while
// scripts and tables go to stdout. The exit status tells a caller whether everything asked for was
// won and checked.
struct Command {
    std::vector<std::string> scenes;
    bool all = false, run = false, wholeGame = false;
    game::LevelMode runMode = game::LevelMode::Climb;
    solver::SearchOptions search;
    std::optional<fs::path> writeDir;
    bool quiet = false;
};

// The defaults quoted here are only text. Command sets none of its own for threads, time or seed,
// so they come from SearchOptions, and a change there has to be repeated here.
constexpr const char* kUsage =
    "usage: solver SCENE...|--all|--run [climb|descend]|--game [--threads N] [--time SECONDS] [--seed N] [--write DIR] "
    "[--quiet]\n"
    "  SCENE...        search these floors (scene names such as Levels.Level1); the script goes to stdout\n"
    "  --all           search every floor in the catalogue, then print a table\n"
    "  --run [MODE]    play a mode's floors (the climb unless told) in one run from its dispatcher\n"
    "  --game          compose the whole game from launch of --write DIR's replays, check it, write DIR/game.run\n"
    "  --threads N     search threads (8)\n"
    "  --time SECONDS  search time per floor (120)\n"
    "  --seed N        the search's random seed (1)\n"
    "  --write DIR     write DIR/SCENE.script for every floor won (and climb.run or descend.run)\n"
    "  --quiet         no progress lines on stderr\n"
    "  --help          print this and exit\n";

// The command, or the exit status when the tool stops at once.
std::variant<Command, int> parse(int argc, char** argv) {
    Command c;
    vx::tools::CommandLine line("solver", kUsage);
    line.flag("--all", c.all)
        .flag("--run", c.run,
              [&c](const std::string& next) {
                  // The word after --run is a mode only if modeOfArgument knows it. Otherwise the
                  // callback returns false and runMode keeps Climb.
                  const std::optional<game::LevelMode> mode = solver::modeOfArgument(next);
                  if (mode) c.runMode = *mode;
                  return mode.has_value();
              })
        .flag("--game", c.wholeGame)
        .flag("--quiet", c.quiet)
        .wholeNumber("--threads", c.search.threads, 1)
        .number("--time", c.search.timeLimitSeconds, 0)
        .wholeNumber("--seed", c.search.seed, std::uint64_t{1})
        .text("--write", "a directory", [&c](const std::string& dir) { c.writeDir = dir; })
        .arguments(c.scenes);
    if (const std::optional<int> status = line.read(argc, argv)) return *status;
    // Each way of working counts as 1, and any number of scenes together counts as 1. So "--all
    // Levels.Level1" adds up to 2 and an empty command line to 0, and both are refused.
    if (int(c.all) + int(c.run) + int(c.wholeGame) + int(!c.scenes.empty()) != 1)
        return line.refuse("give one of SCENE..., --all, --run or --game");
    // main dereferences writeDir for --game without looking again, so this check has to stay ahead
    // of it.
    if (c.wholeGame && !c.writeDir) return line.refuse("--game needs --write DIR");
    return c;
}

// Works on a copy of the parsed options, so each job can have its own workDir while the command
// stays as it was. With --quiet no progress callback is set here.
solver::SearchOptions searchOptions(const Command& command, const fs::path& workDir) {
    solver::SearchOptions options = command.search;
    options.workDir = workDir;
    if (!command.quiet) options.progress = [](const std::string& line) { std::cerr << "  " << line << "\n"; };
    return options;
}

void write(const fs::path& file, const std::string& text, bool quiet) {
    std::ofstream(file) << text;
    if (!quiet) std::cerr << "wrote " << file.string() << "\n";
}

// Searches one floor, checks the answer as the replay test will, and writes it.
solver::FloorResult solveOne(const game::LevelRecord& record, const Command& command) {
    // Declared first so that it outlives the search and the replay, which both work inside its
    // path.
    const solver::ScratchDir scratch;
    const solver::SearchOptions options = searchOptions(command, scratch.path());
    const solver::FloorStart start = solver::floorStart(record);
    solver::FloorResult result{record, solver::searchFloor(start, options), {}};
    const fs::path documents = options.workDir / "replay";
    if (result.search.won) {
        // The search knows the frame that wins, but a replay must also last until the next floor
        // is shown. If that floor comes 90 frames after the win, the script gets 90 + 10 settling
        // frames as its tail.
        const std::optional<int> tail = solver::framesAfterWin(start, documents, result.search.plan);
        const std::string script = tail ? solver::replayScript(record, result.search.plan, result.search.framesToWin,
                                                               *tail + solver::kSettleFrames)
                                        : "";
        // Without a tail the script is empty. It is replayed all the same, so that the problem
        // text below has a result to describe.
        std::istringstream in(script);
        const solver::ReplayResult replay = solver::replayFloor(record, documents, in);
        // A failed replay leaves search.won true and sets only problem, so callers must look at
        // both before calling a floor won.
        if (!tail || !replay.won()) {
            result.problem = "the plan won in the search but not as a replay: " + replay.describe();
        } else if (command.writeDir) {
            // With --all and no --write, a winning script is checked but goes nowhere, which keeps
            // stdout for the table.
            write(*command.writeDir / (record.sceneName + ".script"), script, command.quiet);
        } else if (!command.all) {
            std::cout << script;
        }
    }
    return result;
}

int solveRun(const Command& command) {
    const solver::ScratchDir scratch;
    const solver::RunReport run =
        solver::solveRun(solver::runFloors(command.runMode), searchOptions(command, scratch.path()), command.writeDir);
    if (!command.quiet)
        for (const solver::FloorResult& r : run.floors) std::cerr << solver::summaryLine(r) << "\n";
    // The table comes before the script test, so a run that stopped early still shows the floors
    // it got through.
    std::cout << solver::resultTable(run.floors, command.search.threads);
    if (!run.problem.empty()) std::cerr << "solver: " << run.problem << "\n";
    // An empty script is the sign of failure here, whatever problem says.
    if (run.script.empty()) return 1;
    if (command.writeDir)
        write(*command.writeDir / solver::runFileName(command.runMode), run.script, command.quiet);
    else
        std::cout << run.script;
    return 0;
}

int composeGame(const fs::path& replays, bool quiet) {
    const solver::ScratchDir scratch;
    // Composing and checking get separate folders, so the check does not start from saves left by
    // the composing.
    const solver::GameRunScript composed = solver::composeGameRun(replays, scratch.path() / "compose");
    if (composed.script.empty()) {
        std::cerr << "solver: the game run was not made: " << composed.problem << "\n";
        return 1;
    }
    std::istringstream in(composed.script);
    const solver::GameRunReport report = solver::playGameRun(scratch.path() / "check", in);
    std::cout << report.describe();
    // An unsound run returns before the write, so a game.run already in the folder stays as it
    // was.
    if (!report.sound()) return 1;
    write(replays / solver::kGameRunFile, composed.script, quiet);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::variant<Command, int> parsed = parse(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    // Points into parsed, which lives until main returns.
    const Command* command = &std::get<Command>(parsed);
    if (command->run) return solveRun(*command);
    if (command->wholeGame) return composeGame(*command->writeDir, command->quiet);
    std::vector<game::LevelRecord> floors;
    if (command->all) {
        // These are the same lists that --run plays, climb floors first.
        for (const game::LevelMode mode : {game::LevelMode::Climb, game::LevelMode::Descend})
            for (game::LevelRecord& record : solver::runFloors(mode)) floors.push_back(std::move(record));
    } else {
        for (const std::string& scene : command->scenes) {
            std::optional<game::LevelRecord> record = solver::catalogueFloor(scene);
            // All names are looked up before the first search, so one unknown scene ends the tool
            // with status 2 and no search time spent.
            if (!record) return 2;
            floors.push_back(std::move(*record));
        }
    }
    std::vector<solver::FloorResult> results;
    for (const game::LevelRecord& record : floors) {
        if (!command->quiet) std::cerr << record.label.text << " (" << record.sceneName << ")\n";
        results.push_back(solveOne(record, *command));
        if (!command->quiet) std::cerr << solver::summaryLine(results.back()) << "\n";
    }
    if (command->all) std::cout << solver::resultHeadline(results) << "\n\n";
    if (command->all || command->writeDir) std::cout << solver::resultTable(results, command->search.threads);
    // One floor lost, or won but failing its replay, makes the status 1, though the scripts of the
    // other floors have already been written or printed.
    for (const solver::FloorResult& r : results)
        if (!r.search.won || !r.problem.empty()) return 1;
    return 0;
}
