/*
 * Tries simpler holds one segment at a time, plays each candidate from the start in a new Attempt,
 * and keeps it only if it still wins, until a full pass changes nothing.
 */
#include "tools/solver/simplify.h"

#include <optional>

namespace solver {
namespace {

// The frames the plan takes to win, or nullopt if it does not.
std::optional<int> winningFrames(FloorStart start, const Documents& documents, const InputPlan& plan) {
    start.opening = plan.opening;
    Attempt attempt(start, documents);
    if (attempt.play(plan.segments) != Outcome::Won) return std::nullopt;
    return attempt.frame();
}

Segments merged(const Segments& segments) {
    Segments out;
    for (const Segment& s : segments) append(out, s);
    return out;
}

}  // namespace

InputPlan simplified(const FloorStart& start, const Documents& documents, InputPlan plan) {
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < plan.segments.size(); ++i) {
            const Hold before = i == 0 ? Hold::None : plan.segments[i - 1].hold;
            for (Hold instead : {before, Hold::None}) {
                if (instead == plan.segments[i].hold) continue;
                InputPlan candidate = plan;
                candidate.segments[i].hold = instead;
                // Merging can leave fewer segments, so i may pass over one; the next pass, which
                // any change brings, looks at it again.
                candidate.segments = merged(candidate.segments);
                if (const std::optional<int> frames = winningFrames(start, documents, candidate)) {
                    // A changed plan may win at another frame than before, so the segments are cut
                    // again at the frame just measured.
                    candidate.segments = truncated(candidate.segments, *frames);
                    plan = std::move(candidate);
                    changed = true;
                    break;
                }
            }
        }
    }
    return plan;
}

}  // namespace solver
