/*
 * Turns floor results into text: a line for one floor, a headline with the count of wins, and a
 * Markdown table. In all three a floor is won only if its search won and its problem is empty, so
 * a plan that failed its replay check is reported as not won.
 */
#include "tools/solver/solve_table.h"

#include <iomanip>
#include <sstream>

namespace solver {
namespace {

constexpr float kGroundTop = 490;  // heights are measured up from the ground's top

std::string fixed(double value, int decimals) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(decimals) << value;
    return out.str();
}

std::string goalOf(const game::LevelRecord& record) { return record.unlockNumber ? "gate" : "finale button"; }

// y grows downwards, so the smallest y is the highest point: a highestY of 130 reads as 360 units
// up (490 - 130).
std::string closest(const FloorResult& r) {
    const SearchReport& s = r.search;
    return "highest " + fixed(kGroundTop - s.highestY, 0) + " units up (y " + fixed(s.highestY, 0) + "), nearest " +
           fixed(s.nearestGap, 1) + " units from the " + goalOf(r.record);
}

}  // namespace

std::string summaryLine(const FloorResult& r) {
    const SearchReport& s = r.search;
    std::string line = r.record.label.text + " (" + r.record.sceneName + "): ";
    // The order matters: problem can be set while s.won is true, so it has to be tested before the
    // two lines that report a win.
    if (!s.failure.empty()) return line + "not searched: " + s.failure;
    if (!r.problem.empty()) return line + r.problem;
    if (s.won && s.byOwnReplay) return line + "won in " + std::to_string(s.framesToWin) + " frames by its own replay";
    if (s.won)
        return line + "won in " + std::to_string(s.framesToWin) + " frames after " + fixed(s.seconds, 1) + " s, " +
               std::to_string(s.attempts) + " attempts";
    return line + "not won in " + fixed(s.seconds, 1) + " s; " + closest(r);
}

std::string resultHeadline(const std::vector<FloorResult>& results) {
    int won = 0;
    const FloorResult* slowest = nullptr;
    std::string unwon;
    for (const FloorResult& r : results) {
        if (r.search.won && r.problem.empty())
            ++won;
        else
            unwon += "\nnot won: " + summaryLine(r);
        // The comparison is strict, so the first of equally slow floors is named. With no results
        // slowest stays null and the line is just "0 of 0 floors won".
        if (!slowest || r.search.seconds > slowest->search.seconds) slowest = &r;
    }
    std::string line = std::to_string(won) + " of " + std::to_string(results.size()) + " floors won";
    if (slowest)
        line += "; slowest search: " + slowest->record.label.text + " (" + slowest->record.sceneName + "), " +
                fixed(slowest->search.seconds, 1) + " s";
    return line + unwon;
}

std::string resultTable(const std::vector<FloorResult>& results, int threads) {
    std::ostringstream out;
    out << "| floor | scene | won | frames to win | search time (s, " << threads
        << " threads) | attempts | frames played | "
        << "closest |\n|---|---|---|---|---|---|---|---|\n";
    for (const FloorResult& r : results) {
        const SearchReport& s = r.search;
        // A plan that won its search but failed the check shows "-" for its frames, although
        // framesToWin may hold a number, and the last column then gives the problem.
        const bool won = s.won && r.problem.empty();
        out << "| " << r.record.label.text << " | " << r.record.sceneName << " | " << (won ? "yes" : "no") << " | "
            << (won ? std::to_string(s.framesToWin) : "-") << " | " << fixed(s.seconds, 1) << " | " << s.attempts
            << " | " << s.framesPlayed << " | "
            << (won                  ? "at the " + goalOf(r.record) + (s.byOwnReplay ? ", by its own replay" : "")
                : !s.failure.empty() ? s.failure
                : !r.problem.empty() ? r.problem
                                     : closest(r))
            << " |\n";
    }
    return out.str();
}

}  // namespace solver
