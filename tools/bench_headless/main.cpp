// bench_headless: how many frames a second one core plays of each floor,
// headless, the way the solver plays it: fresh attempts from the floor's start
// with held directions, until each ends or runs a minute of play. The slowest
// floor is named at the end, against the 60 frames a second the game needs.
//   bench_headless [SCENE...] [--frames N]   (default every floor, 30000 frames each)
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tools/solver/attempt.h"
#include "tools/solver/floor_session.h"
#include "tools/solver/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kAttemptFrames = 60 * 60;
constexpr double kGameFramesPerSecond = 60;

constexpr const char* kUsage =
    "usage: bench_headless [SCENE...] [--frames N]\n"
    "  plays each SCENE (default every floor of the climb and the descent) headless on one core,\n"
    "  in fresh attempts, for N frames (default 30000), prints each one's frames per second\n"
    "  and names the slowest\n";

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

// The slowest floor is judged by its play alone: a player sets a floor up once.
struct FloorSpeed {
    game::LevelRecord floor;
    long long framesPerSecond;  // of play alone
};

FloorSpeed measure(const game::LevelRecord& floor, long long target, const fs::path& documents) {
    const solver::Segments holds = pattern();
    long long frames = 0, attempts = 0;
    Clock::duration setup{}, play{};
    while (frames < target) {
        const Clock::time_point t0 = Clock::now();
        solver::Attempt attempt(solver::floorStart(floor), documents);
        const Clock::time_point t1 = Clock::now();
        attempt.play(holds);
        play += Clock::now() - t1;
        setup += t1 - t0;
        frames += attempt.frame();
        ++attempts;
    }
    const FloorSpeed speed{floor, static_cast<long long>(frames / seconds(play))};
    std::cout << floor.label.text << " (" << floor.sceneName << "): " << speed.framesPerSecond
              << " frames/s of play alone, " << static_cast<long long>(frames / seconds(setup + play))
              << " with each attempt's set-up; " << frames << " frames in " << attempts << " attempts, "
              << seconds(setup) * 1e3 / attempts << " ms to set up the floor" << std::endl;
    return speed;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scenes;
    long long target = 30000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--frames" && i + 1 < argc && positiveWhole(argv[i + 1])) {
            target = *positiveWhole(argv[++i]);
        } else if (!arg.empty() && arg[0] != '-') {
            scenes.push_back(arg);
        } else {
            std::cerr << "bench_headless: bad argument " << arg << "\n" << kUsage;
            return 2;
        }
    }
    std::vector<game::LevelRecord> floors;
    for (const std::string& scene : scenes) {
        std::optional<game::LevelRecord> record = solver::catalogueFloor(scene);
        if (!record) return 2;
        floors.push_back(std::move(*record));
    }
    if (scenes.empty())
        for (const game::LevelMode mode : {game::LevelMode::Climb, game::LevelMode::Descend})
            for (game::LevelRecord& record : solver::runFloors(mode)) floors.push_back(std::move(record));

    const solver::ScratchDir scratch;
    std::optional<FloorSpeed> slowest;
    for (const game::LevelRecord& floor : floors) {
        FloorSpeed speed = measure(floor, target, scratch.path());
        if (!slowest || speed.framesPerSecond < slowest->framesPerSecond) slowest = std::move(speed);
    }
    std::cout << "slowest: " << slowest->floor.label.text << " (" << slowest->floor.sceneName << "), "
              << slowest->framesPerSecond << " frames/s of play on one core, "
              << static_cast<long long>(slowest->framesPerSecond / kGameFramesPerSecond)
              << " times the 60 frames a second the game plays\n";
    return 0;
}
