// One attempt at a floor: a fresh session, its opening played by the headless
// runner, then held directions frame by frame with a look at the square after
// every frame. An attempt ends at the first win or death.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

#include "tools/solver/floor_session.h"
#include "tools/solver/input_plan.h"

namespace solver {

enum class Outcome { Playing, Won, Died };

// The square after a frame; `frame` counts frames since the opening.
struct FrameState {
    int frame = 0;
    float x = 0, y = 0, vy = 0;
};

class Attempt {
public:
    Attempt(const game::LevelRecord& record, const std::filesystem::path& documents,
            const std::vector<vx::headless::ScriptCommand>& opening);

    // Plays on from where the attempt stands; `observe` sees every frame that
    // leaves the square in play. Returns the outcome once the segments are done
    // or the attempt has ended.
    Outcome play(const Segments& segments, const std::function<void(const FrameState&)>& observe = {});

    Outcome outcome() const { return outcome_; }
    int frame() const { return frame_; }
    FloorSession& session() { return session_; }

private:
    Outcome status() const;

    FloorSession session_;
    Hold held_ = Hold::None;
    int frame_ = 0;
    Outcome outcome_ = Outcome::Playing;
};

// The first floor's card takes the controls away a moment after the start; the
// opening waits for it and taps it away. Empty on floors without it, nullopt
// (with a reason on `err`) if the controls never come back.
std::optional<std::vector<vx::headless::ScriptCommand>> findOpening(const game::LevelRecord& record,
                                                                    const std::filesystem::path& documents,
                                                                    std::ostream& err);

}  // namespace solver
