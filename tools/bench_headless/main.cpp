// bench_headless: how many frames a second one core plays of a floor, headless,
// the way the solver plays it: fresh attempts from the floor's start with held
// directions, until each ends or runs a minute of play.
//   bench_headless [SCENE] [--frames N]   (default "Levels.Level2", 200000 frames)
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "tools/solver/attempt.h"
#include "tools/solver/floor_session.h"
#include "tools/solver/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kAttemptFrames = 60 * 60;

constexpr const char* kUsage =
    "usage: bench_headless [SCENE] [--frames N]\n"
    "  plays SCENE (default Levels.Level2) headless on one core, in fresh attempts, for N frames\n"
    "  (default 200000), and prints the frames per second\n";

// Back and forth with pauses: a square that bounces about the whole floor.
solver::Segments pattern() {
    using solver::Hold;
    solver::Segments cycle{{Hold::Right, 40}, {Hold::None, 15}, {Hold::Left, 55}, {Hold::None, 10}};
    solver::Segments out;
    while (solver::frameCount(out) < kAttemptFrames)
        for (const solver::Segment& s : cycle) out.push_back(s);
    return out;
}

std::optional<long long> positiveWhole(const char* text) {
    char* end = nullptr;
    const long long n = std::strtoll(text, &end, 10);
    if (end == text || *end || n <= 0) return std::nullopt;
    return n;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    std::string scene = "Levels.Level2";
    long long target = 200000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--frames" && i + 1 < argc && positiveWhole(argv[i + 1])) {
            target = *positiveWhole(argv[++i]);
        } else if (!arg.empty() && arg[0] != '-') {
            scene = arg;
        } else {
            std::cerr << "bench_headless: bad argument " << arg << "\n" << kUsage;
            return 2;
        }
    }
    const std::optional<game::LevelRecord> record = solver::catalogueFloor(scene);
    if (!record) return 2;
    const solver::ScratchDir scratch;
    const fs::path& documents = scratch.path();

    const solver::Segments holds = pattern();
    long long frames = 0, attempts = 0;
    Clock::duration setup{}, play{};
    while (frames < target) {
        const Clock::time_point t0 = Clock::now();
        solver::Attempt attempt(solver::floorStart(*record), documents);
        const Clock::time_point t1 = Clock::now();
        attempt.play(holds);
        play += Clock::now() - t1;
        setup += t1 - t0;
        frames += attempt.frame();
        ++attempts;
    }
    std::cout << scene << ": " << frames << " frames in " << attempts << " attempts on one core\n"
              << "  " << static_cast<long long>(frames / seconds(setup + play)) << " frames/s with each attempt's set-up\n"
              << "  " << static_cast<long long>(frames / seconds(play)) << " frames/s of play alone ("
              << seconds(setup) * 1e3 / attempts << " ms to set up a floor)\n";
    return 0;
}
