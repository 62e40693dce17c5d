#include "tools/solver/explorer.h"

#include <chrono>
#include <sstream>

#include "game/floors/mechanics/push_button.h"
#include "tools/solver/archive.h"
#include "tools/solver/attempt.h"
#include "tools/solver/floor_map.h"
#include "tools/solver/parallel.h"
#include "tools/solver/simplify.h"

namespace solver {
namespace {

using Clock = std::chrono::steady_clock;
using vx::headless::ScriptCommand;

constexpr int kJobsPerRound = 64;  // fixed, so the answer does not depend on the thread count
constexpr int kMinExplore = 30, kMaxExplore = 120;
constexpr int kMinHold = 2, kMaxHold = 20;
constexpr double kKeepHoldChance = 0.3;
// After a press the search waits this long for what the button moves (half a
// second or so on every floor) before it looks for the way to the gate.
constexpr int kButtonSettleFrames = 40;

struct Observation {
    std::uint64_t key;
    int frame;
    float distance;
};

// The prefix is copied: merging a round's results may shorten the plan of
// the state the job set out from.
struct Job {
    Segments prefix;
    Segments explore;
};

struct JobResult {
    std::vector<Observation> seen;
    Outcome outcome = Outcome::Playing;
    int endFrame = 0;
    long long framesPlayed = 0;
    float highestY = kUnreachable, nearestGap = kUnreachable;
};

// What the search needs to know of the floor, fixed before the first round:
// its start with the whole opening, and the map of the floor it opens on.
struct Floor {
    FloorStart start;
    FloorMap map;
};

FloorMap mapAfterOpening(const FloorStart& start) {
    Attempt attempt(start, Documents::inMemory());
    return FloorMap(attempt.session());
}

Segments randomHolds(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> total(kMinExplore, kMaxExplore), length(kMinHold, kMaxHold), hold(0, 2);
    std::bernoulli_distribution keep(kKeepHoldChance);
    Segments out;
    Hold last = Hold::None;
    for (int left = total(rng); left > 0;) {
        const Hold h = !out.empty() && keep(rng) ? last : Hold(hold(rng));
        const int n = std::min(left, length(rng));
        append(out, {h, n});
        last = h;
        left -= n;
    }
    return out;
}

JobResult runJob(const Floor& floor, const Segments& prefix, const Segments& explore) {
    JobResult result;
    Attempt attempt(floor.start, Documents::inMemory());
    attempt.play(prefix);
    std::uint64_t lastKey = ~std::uint64_t(0);
    attempt.play(explore, [&](const FrameState& s) {
        result.highestY = std::min(result.highestY, s.y);
        result.nearestGap = std::min(result.nearestGap, floor.map.gapToGoal(s.x, s.y));
        const std::uint64_t key = stateKey(s.x, s.y, s.vy, s.mechanics);
        if (key == lastKey) return;
        lastKey = key;
        result.seen.push_back({key, s.frame, floor.map.distanceToGoal(s.x, s.y)});
    });
    result.outcome = attempt.outcome();
    result.endFrame = attempt.frame();
    result.framesPlayed = frameCount(floor.start.opening) + attempt.frame();
    return result;
}

Segments joined(const Segments& prefix, const Segments& explore, int frames) {
    Segments plan = prefix;
    for (const Segment& s : truncated(explore, frames - frameCount(prefix))) append(plan, s);
    return plan;
}

// The square where the opening leaves it: the state every plan starts from.
void seed(const Floor& floor, Archive& archive, SearchReport& report) {
    Attempt attempt(floor.start, Documents::inMemory());
    const vx::DisplayObject* square = attempt.session().square();
    if (!square || attempt.outcome() != Outcome::Playing) return;
    const float vy = attempt.session().engine.physics.linearVelocity(attempt.session().game->state.player).y;
    archive.offer(stateKey(square->x, square->y, vy, movingParts(attempt.session())), {}, 0,
                  floor.map.distanceToGoal(square->x, square->y));
    report.highestY = square->y;
    report.nearestGap = floor.map.gapToGoal(square->x, square->y);
}

std::vector<Job> pickJobs(Archive& archive, std::mt19937_64& rng, int maxFrames) {
    std::vector<Job> jobs;
    for (int i = 0; i < kJobsPerRound; ++i) {
        const int from = archive.pick(rng, maxFrames);
        if (from < 0) break;
        jobs.push_back({archive.state(from).plan, randomHolds(rng)});
    }
    return jobs;
}

// Every state the job reached goes to the archive; a win that is sooner than
// the one known becomes the answer (its frames counted from the opening's end).
void merge(const Floor& floor, const Job& job, const JobResult& r, Archive& archive, SearchReport& report) {
    report.attempts++;
    report.framesPlayed += r.framesPlayed;
    report.highestY = std::min(report.highestY, r.highestY);
    report.nearestGap = std::min(report.nearestGap, r.nearestGap);
    for (const Observation& o : r.seen)
        if (archive.wants(o.key, o.frame))
            archive.offer(o.key, joined(job.prefix, job.explore, o.frame), o.frame, o.distance);
    if (r.outcome == Outcome::Won && (!report.won || r.endFrame < report.framesToWin)) {
        report.won = true;
        report.plan = {floor.start.opening, joined(job.prefix, job.explore, r.endFrame)};
        report.framesToWin = r.endFrame;
    }
}

std::string progressLine(const SearchReport& r, const Archive& archive) {
    std::ostringstream line;
    line << r.seconds << " s: " << r.attempts << " attempts, " << archive.size() << " states, nearest "
         << archive.bestDistance() << " units by the way round, highest y " << r.highestY;
    return line.str();
}

// The rounds of the search, until a win, the time or the rounds run out.
void explore(const Floor& floor, int threads, const SearchOptions& options, const std::function<double()>& elapsed,
             SearchReport& report) {
    Archive archive;
    seed(floor, archive, report);
    std::mt19937_64 rng(options.seed);
    double lastProgress = 0;
    for (int round = 0;
         !report.won && elapsed() < options.timeLimitSeconds && (options.maxRounds <= 0 || round < options.maxRounds);
         ++round) {
        const std::vector<Job> jobs = pickJobs(archive, rng, options.maxFrames);
        if (jobs.empty()) break;
        std::vector<JobResult> results(jobs.size());
        parallelFor(int(jobs.size()), threads, [&](int i, int) {
            const Job& job = jobs[std::size_t(i)];
            results[std::size_t(i)] = runJob(floor, job.prefix, job.explore);
        });
        for (std::size_t i = 0; i < jobs.size(); ++i) merge(floor, jobs[i], results[i], archive, report);
        report.seconds = elapsed();
        if (options.progress && report.seconds - lastProgress >= 1) {
            lastProgress = report.seconds;
            options.progress(progressLine(report, archive));
        }
    }
    report.statesFound += archive.size();
}

std::vector<std::string> pushButtons(const game::LevelRecord& record) {
    std::vector<std::string> buttons;
    for (const game::LevelObject& o : record.objects)
        if (o.kind == &game::kinds::pushButton) buttons.push_back(o.name);
    return buttons;
}

bool gateShut(const FloorStart& start) {
    Attempt attempt(start, Documents::inMemory());
    const vx::DisplayObject* square = attempt.session().square();
    return !square || FloorMap(attempt.session()).distanceToGoal(square->x, square->y) == kUnreachable;
}

// A gate shut behind a push button: the button is pressed first, and once
// what it moves has come to rest the search for the gate goes on from there,
// the press and the wait part of the opening. Where no button opens it the
// search goes on all the same, to tell how close it came.
void openShutGate(FloorStart& opened, int threads, const SearchOptions& options, const std::function<double()>& elapsed,
                  SearchReport& report) {
    if (!gateShut(opened)) return;
    for (const std::string& button : pushButtons(opened.floor)) {
        FloorStart press = opened;
        press.button = button;
        Attempt look(press, Documents::inMemory());
        SearchReport pressing;
        explore({press, FloorMap(look.session(), button)}, threads, options, elapsed, pressing);
        report.attempts += pressing.attempts;
        report.framesPlayed += pressing.framesPlayed;
        report.statesFound += pressing.statesFound;
        if (!pressing.won) continue;
        FloorStart pressed = opened;
        pressed.opening = planCommands(simplified(press, Documents::inMemory(), pressing.plan), kButtonSettleFrames);
        if (gateShut(pressed)) continue;
        opened = pressed;
        return;
    }
}

}  // namespace

SearchReport searchFloor(const FloorStart& start, const SearchOptions& options) {
    const Clock::time_point started = Clock::now();
    const std::function<double()> elapsed = [&] {
        return std::chrono::duration<double>(Clock::now() - started).count();
    };
    SearchReport report;
    const int threads = std::max(1, options.threads);

    std::ostringstream why;
    std::optional<std::vector<ScriptCommand>> opening = findOpening(start, Documents::inMemory(), why);
    if (!opening) {
        report.failure = why.str();
        return report;
    }
    FloorStart opened = start;
    opened.opening = *opening;
    openShutGate(opened, threads, options, elapsed, report);
    const Floor floor{opened, mapAfterOpening(opened)};
    if (!floor.map.hasGoal()) {
        report.failure = start.floor.sceneName + ": the floor has no exit gate or finale button to aim for";
        return report;
    }
    explore(floor, threads, options, elapsed, report);
    if (report.won) {
        report.plan = simplified(start, Documents::inMemory(), report.plan);
        report.framesToWin = frameCount(opened.opening) - frameCount(start.opening) + frameCount(report.plan.segments);
    }
    report.seconds = elapsed();
    return report;
}

}  // namespace solver
