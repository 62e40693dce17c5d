// bench_headless: how many frames a second one core plays of each floor,
// headless, the way the solver plays it: fresh attempts from the floor's start
// with held directions and their saves in memory, until each ends or runs a
// minute of play. Each attempt, its set-up and teardown with its play, is timed
// by the thread's own CPU clock, so that other programs on a shared machine do
// not count against it, and beside that by the wall clock. Every floor is
// judged against a goal; the slowest is named
// at the end, against the 60 frames a second the game needs. Exits 1 when a
// floor misses the goal.
//   bench_headless [SCENE...] [--frames N]   (default every floor, 30000 frames each)
#include <time.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tools/command_line.h"
#include "tools/solver/attempt.h"
#include "tools/solver/floor_session.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAttemptFrames = 60 * 60;
constexpr double kGameFramesPerSecond = 60;
// Headroom for the search: thousands of attempts a floor, each up to a minute of play.
constexpr long long kGoalFramesPerSecond = 100000;

constexpr const char* kUsage =
    "usage: bench_headless [SCENE...] [--frames N]\n"
    "  plays each SCENE (default every floor of the climb and the descent) headless on one core,\n"
    "  in fresh attempts, for N frames (default 30000), prints each one's frames per second,\n"
    "  every attempt's set-up counted,\n"
    "  against the goal of 100000 and names the slowest; exits 1 when any floor misses the goal\n";

// Back and forth with pauses: a square that bounces about the whole floor.
solver::Segments pattern() {
    using solver::Hold;
    solver::Segments cycle{{Hold::Right, 40}, {Hold::None, 15}, {Hold::Left, 55}, {Hold::None, 10}};
    solver::Segments out;
    while (solver::frameCount(out) < kAttemptFrames)
        for (const solver::Segment& s : cycle) out.push_back(s);
    return out;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Seconds of CPU time this thread has had.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A floor is judged as the search pays for it: every attempt's set-up, play and teardown.
struct FloorSpeed {
    game::LevelRecord floor;
    long long framesPerSecond;  // by the thread's CPU clock, set-up and teardown counted
};

FloorSpeed measure(const game::LevelRecord& floor, long long target) {
    const solver::Segments holds = pattern();
    long long frames = 0, attempts = 0;
    Clock::duration wall{};
    double setupCpu = 0, playCpu = 0, attemptCpu = 0;
    while (frames < target) {
        const Clock::time_point start = Clock::now();
        const double cpu0 = threadSeconds();
        {
            solver::Attempt attempt(solver::floorStart(floor), solver::Documents::inMemory());
            const double cpu1 = threadSeconds();
            attempt.play(holds);
            playCpu += threadSeconds() - cpu1;
            setupCpu += cpu1 - cpu0;
            frames += attempt.frame();
        }
        attemptCpu += threadSeconds() - cpu0;
        wall += Clock::now() - start;
        ++attempts;
    }
    const FloorSpeed speed{floor, static_cast<long long>(frames / attemptCpu)};
    std::cout << floor.label.text << " (" << floor.sceneName << "): " << speed.framesPerSecond
              << " frames/s with each attempt's set-up (goal >= " << kGoalFramesPerSecond
              << "): " << (speed.framesPerSecond >= kGoalFramesPerSecond ? "ok" : "MISSED") << "; "
              << static_cast<long long>(frames / playCpu) << " of play alone, "
              << static_cast<long long>(frames / seconds(wall)) << " by the wall clock; " << frames << " frames in "
              << attempts << " attempts, " << setupCpu * 1e3 / attempts << " ms to set up the floor and "
              << (attemptCpu - setupCpu - playCpu) * 1e3 / attempts << " ms to take it down" << std::endl;
    return speed;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scenes;
    long long target = 30000;
    vx::tools::CommandLine line("bench_headless", kUsage);
    line.wholeNumber("--frames", target, 1LL).arguments(scenes);
    if (const std::optional<int> status = line.read(argc, argv)) return *status;
    std::vector<game::LevelRecord> floors;
    for (const std::string& scene : scenes) {
        std::optional<game::LevelRecord> record = solver::catalogueFloor(scene);
        if (!record) return 2;
        floors.push_back(std::move(*record));
    }
    if (scenes.empty())
        for (const game::LevelMode mode : {game::LevelMode::Climb, game::LevelMode::Descend})
            for (game::LevelRecord& record : solver::runFloors(mode)) floors.push_back(std::move(record));

    std::optional<FloorSpeed> slowest;
    int missed = 0;
    for (const game::LevelRecord& floor : floors) {
        FloorSpeed speed = measure(floor, target);
        if (speed.framesPerSecond < kGoalFramesPerSecond) ++missed;
        if (!slowest || speed.framesPerSecond < slowest->framesPerSecond) slowest = std::move(speed);
    }
    std::cout << "slowest: " << slowest->floor.label.text << " (" << slowest->floor.sceneName << "), "
              << slowest->framesPerSecond << " frames/s on one core, set-up counted, "
              << static_cast<long long>(slowest->framesPerSecond / kGameFramesPerSecond)
              << " times the 60 frames a second the game plays\n";
    std::cout << "every floor >= " << kGoalFramesPerSecond << " frames/s: "
              << (missed ? "MISSED by " + std::to_string(missed) + " of " + std::to_string(floors.size()) + " floors"
                         : std::string("ok"))
              << "\n";
    return missed ? 1 : 0;
}
