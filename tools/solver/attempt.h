// One attempt at a floor: a fresh session, the start's opening played by the
// headless runner, then held directions frame by frame with a look at the
// square after every frame. An attempt ends at the first win or death.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/solver/floor_session.h"
#include "tools/solver/input_plan.h"

namespace solver {

enum class Outcome { Playing, Won, Died };

// Where attempts at a floor start: a session, entered at a floor or at its
// dispatcher, and the commands that bring the floor to where the search takes
// over (the earlier floors of a run, the first floor's card).
struct FloorStart {
    game::LevelRecord floor;    // the floor to win
    game::LevelRecord session;  // the floor the session puts the run at
    Entry entry = Entry::Floor;
    std::vector<vx::headless::ScriptCommand> opening;
    // A push button to press instead of winning the floor: the stage that
    // opens a gate shut behind it. "" for the exit gate.
    std::string button;
};

// A floor on its own: entered straight, nothing before it.
FloorStart floorStart(const game::LevelRecord& floor);

// The square after a frame; `frame` counts frames since the opening.
// `mechanics` tells how the floor's moving parts stand (movingParts).
struct FrameState {
    int frame = 0;
    float x = 0, y = 0, vy = 0;
    std::uint64_t mechanics = 0;
};

// Where every solid body but the square stands, in coarse buckets, as one
// number: a pressed button or a lowered pillar gives another, so the search
// tells a place reached with the floor changed from the same place without.
std::uint64_t movingParts(const FloorSession& session);

class Attempt {
public:
    Attempt(const FloorStart& start, const Documents& documents);

    // Plays on from where the attempt stands; `observe` sees every frame that
    // leaves the square in play. Returns the outcome once the segments are done
    // or the attempt has ended.
    Outcome play(const Segments& segments, const std::function<void(const FrameState&)>& observe = {});

    Outcome outcome() const { return outcome_; }
    int frame() const { return frame_; }
    FloorSession& session() { return session_; }

private:
    Outcome status() const;
    Outcome buttonStatus() const;

    FloorSession session_;
    Standing atOpeningEnd_;
    std::string button_;
    float buttonX_ = 0, buttonY_ = 0;  // where the button stood when the opening ended
    Hold held_ = Hold::None;
    int frame_ = 0;
    Outcome outcome_ = Outcome::Playing;
};

// The first floor's card takes the controls away a moment after the floor is
// shown; the opening then waits for it and taps it away. Returns the start's
// opening with that added where needed, or nullopt (with a reason on `err`) if
// the controls never come back.
std::optional<std::vector<vx::headless::ScriptCommand>> findOpening(const FloorStart& start, const Documents& documents,
                                                                    std::ostream& err);

// Frames the engine runs after the start's opening until `scene` is shown,
// or nullopt if it is not within `most` frames.
std::optional<int> framesUntilScene(const FloorStart& start, const Documents& documents, const std::string& scene,
                                    int most);

}  // namespace solver
