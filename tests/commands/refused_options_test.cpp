// Every command refuses a bad command line the same way, run as a user runs
// it: one stderr line naming the option and what is wrong with it, then the
// usage, and exit status 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

// One row of the table: a command line that must be refused and the answer expected. `name`
// becomes part of the test's name, so it has to be unique and made of letters and digits.
struct Refusal {
    const char* name;
    const char* binary;
    // Goes into the shell command unquoted, so the shell splits it at spaces. That is also how
    // `--write ''` passes an argument that is there but empty.
    std::string arguments;
    std::string says;  // the first stderr line
};
// googletest finds this by argument-dependent lookup and prints the row by its name in messages,
// where it would otherwise dump the struct's bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// The status stays -1 unless the run is seen to exit. No exit status can be -1, so a run that
// never started cannot pass for a refusal.
struct Answer {
    int status = -1;
    std::string stderrText;
};

// Runs the binary with its arguments, stdout thrown away, and keeps what it wrote on stderr.
Answer run(const Refusal& r) {
    // The order of the redirections matters: stderr is first pointed at the pipe, and only then
    // does stdout leave it for /dev/null. The other way round both would be thrown away and the
    // answer would always be empty.
    const std::string command = std::string("'") + r.binary + "' " + r.arguments + " 2>&1 >/dev/null";
    Answer answer;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return answer;
    char buffer[4096];
    // Reads until the pipe closes, so the command can write more than one buffer's worth without
    // blocking. Exactly `n` bytes are appended each time, as `fread` adds no terminator.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) answer.stderrText.append(buffer, n);
    // Waits for the shell and gives its wait status. A command killed by a signal shows up either
    // as -1 or as the shell's 128 plus the signal number, and a missing binary as 127, so none of
    // them looks like the expected 2.
    const int waited = pclose(out);
    answer.status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    return answer;
}

class RefusedCommandLine : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedCommandLine, NamesWhatIsWrongThenTheUsageWithStatus2) {
    const Answer answer = run(GetParam());
    EXPECT_EQ(answer.status, 2);
    // Without any newline this is `npos`: the first check then compares the whole text, and
    // `lineEnd + 1` wraps to 0, so the second looks at the start. Even empty output therefore
    // fails the expectations instead of throwing.
    const std::size_t lineEnd = answer.stderrText.find('\n');
    EXPECT_EQ(answer.stderrText.substr(0, lineEnd), GetParam().says);
    // Only the six characters after the first newline are compared, so the usage text can change
    // freely, but a second line of complaint before it fails.
    EXPECT_EQ(answer.stderrText.compare(lineEnd + 1, 6, "usage:"), 0) << answer.stderrText;
}

// Shared end of the messages about counts. The rows wrap the text before it in `std::string`
// because two C strings cannot be joined with `+`.
constexpr const char* kWhole1 = "needs a whole number of at least 1";

// A value that is missing gives the bare message, while one that is present but wrong is quoted
// after it, as in `, not "0"`. A new row needs its binary's `VX_BIN_` macro defined as a string,
// and the lambda at the end turns the row's `name` into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Commands, RefusedCommandLine,
    testing::Values(
        Refusal{"GameUnknownOption", VX_BIN_vexabit_climb, "--no-such-option", "unknown option --no-such-option"},
        Refusal{"GameDocsWithoutItsDirectory", VX_BIN_vexabit_climb, "--docs", "--docs needs a directory"},
        Refusal{"SolverUnknownOption", VX_BIN_solver, "--all --no-such-option",
                "solver: unknown option --no-such-option"},
        Refusal{"SolverNoThreads", VX_BIN_solver, "--all --threads 0",
                std::string("solver: --threads ") + kWhole1 + ", not \"0\""},
        Refusal{"SolverHalfAThread", VX_BIN_solver, "--all --threads 2.5",
                std::string("solver: --threads ") + kWhole1 + ", not \"2.5\""},
        Refusal{"SolverTimeWithoutItsValue", VX_BIN_solver, "--all --time", "solver: --time needs a number above 0"},
        Refusal{"SolverNegativeTime", VX_BIN_solver, "--all --time -3",
                "solver: --time needs a number above 0, not \"-3\""},
        Refusal{"SolverSeedNotANumber", VX_BIN_solver, "--all --seed x",
                std::string("solver: --seed ") + kWhole1 + ", not \"x\""},
        Refusal{"SolverEmptyWriteDirectory", VX_BIN_solver, "--all --write ''",
                "solver: --write needs a directory, not \"\""},
        Refusal{"SolverNothingToDo", VX_BIN_solver, "--quiet", "solver: give one of SCENE..., --all, --run or --game"},
        Refusal{"SolverTwoThingsToDo", VX_BIN_solver, "--all --run",
                "solver: give one of SCENE..., --all, --run or --game"},
        Refusal{"SolverGameWithoutWrite", VX_BIN_solver, "--game", "solver: --game needs --write DIR"},
        Refusal{"BenchUnknownOption", VX_BIN_bench, "--no-such-option", "bench: unknown option --no-such-option"},
        Refusal{"BenchStrayArgument", VX_BIN_bench, "fast", "bench: unexpected argument fast"},
        Refusal{"BenchRenderUnknownOption", VX_BIN_bench_render, "--no-such-option",
                "bench_render: unknown option --no-such-option"},
        Refusal{"BenchHeadlessUnknownOption", VX_BIN_bench_headless, "--no-such-option",
                "bench_headless: unknown option --no-such-option"},
        Refusal{"BenchHeadlessNoFrames", VX_BIN_bench_headless, "--frames 0",
                std::string("bench_headless: --frames ") + kWhole1 + ", not \"0\""},
        Refusal{"BenchHeadlessFramesWithoutItsValue", VX_BIN_bench_headless, "Levels.Level1 --frames",
                std::string("bench_headless: --frames ") + kWhole1},
        Refusal{"BenchWindowUnknownOption", VX_BIN_bench_window, "--no-such-option",
                "bench_window: unknown option --no-such-option"},
        Refusal{"BenchWindowTooFewSeconds", VX_BIN_bench_window, "--seconds 6",
                "bench_window: --seconds needs a whole number of at least 7, not \"6\""},
        Refusal{"BenchWindowNoStarts", VX_BIN_bench_window, "--starts 0",
                std::string("bench_window: --starts ") + kWhole1 + ", not \"0\""},
        Refusal{"MinimalGlesUnknownOption", VX_BIN_minimal_gles, "--no-such-option",
                "minimal_gles: unknown option --no-such-option"},
        Refusal{"MinimalGlesStrayArgument", VX_BIN_minimal_gles, "textured",
                "minimal_gles: unexpected argument textured"},
        Refusal{"SynthUnknownOption", VX_BIN_vx_synth, "--no-such-option effect jump out.wav",
                "vx-synth: unknown option --no-such-option"},
        Refusal{"SynthTooFewArguments", VX_BIN_vx_synth, "effect", "vx-synth: takes 3 to 4 arguments, not 1"},
        Refusal{"SynthRepeatsNotANumber", VX_BIN_vx_synth, "track MenuSong out.wav abc",
                "vx-synth: REPEATS needs a whole number from 1 to 100, not \"abc\""},
        Refusal{"SynthTooManyRepeats", VX_BIN_vx_synth, "track MenuSong out.wav 99999999999",
                "vx-synth: REPEATS needs a whole number from 1 to 100, not \"99999999999\""},
        Refusal{"BadgeTooManyArguments", VX_BIN_vx_badge, "font.ttf out.png more",
                "vx-badge: takes 2 arguments, not 3"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
