// The search for a winning plan. An archive keeps, for every coarse state of
// the square (where it is, how fast it rises or falls), the shortest plan
// found that reaches it. Each round picks archived states (favouring the ones
// nearest the goal and the ones picked least), replays their plans on fresh
// attempts, plays random held directions on from there, and archives what the
// square reaches. Rounds run their attempts in parallel, one engine and game
// per attempt, its saves kept in memory; the order of results is fixed, so a
// seed gives one answer.
// A win is then played with as few key presses as still win.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/solver/attempt.h"
#include "tools/solver/input_plan.h"

namespace solver {

struct SearchOptions {
    int threads = 8;
    double timeLimitSeconds = 120;
    int maxRounds = 0;  // 0: rounds until the time is up
    std::uint64_t seed = 1;
    int maxFrames = 60 * 90;        // no plan runs longer than this after the opening
    std::filesystem::path workDir;  // the replay checks' documents directories go here
    // Called about once a second with a line on how the search stands.
    std::function<void(const std::string&)> progress;
};

struct SearchReport {
    bool won = false;
    bool byOwnReplay = false;  // a run's floor played from its committed replay, not searched
    InputPlan plan;            // when won: the whole opening, then held directions up to the frame that wins
    int framesToWin = 0;       // from the floor's start: what the opening adds for the card, and the held directions
    double seconds = 0;
    long long attempts = 0, framesPlayed = 0;
    std::size_t statesFound = 0;
    float highestY = 0;    // the highest the square got (smallest y)
    float nearestGap = 0;  // the closest its edge came to the goal
    std::string failure;   // why the search could not run at all
};

SearchReport searchFloor(const FloorStart& start, const SearchOptions& options);

}  // namespace solver
