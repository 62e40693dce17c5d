/*
 * Plays input on a floor session and judges the result after each frame. The constructor runs the
 * opening and records the standing and the button's place; later verdicts compare against those,
 * so they must be taken before the first status check. Playing then carries the held key, frame
 * count and outcome from one call to the next, so a prefix and its continuation can be played
 * separately. The two helpers at the end use throwaway attempts to time the card and a scene
 * change.
 */
#include "tools/solver/attempt.h"

#include <cmath>
#include <sstream>

#include "backend/headless/runner.h"
#include "game/runtime/insertInto.h"

namespace solver {
namespace {

using vx::headless::ScriptCommand;

constexpr int kCardLookFrames = 180;  // the card comes a second in
constexpr float kPartBucket = 16;     // finer than a pillar's travel, coarser than a frame of it
constexpr float kTapX = 160, kTapY = 240;

bool controlsOn(FloorSession& session) { return session.engine.display.exists(session.game->state.buttonRights); }

// Takes the opening by value, so the caller's stays as it was. The closing single frame lets the
// engine run once with the tap queued.
std::vector<ScriptCommand> tapAfter(std::vector<ScriptCommand> opening, int wait) {
    ScriptCommand tap{};
    tap.type = ScriptCommand::Type::Tap;
    tap.x = kTapX;
    tap.y = kTapY;
    opening.push_back(framesCommand(wait));
    opening.push_back(tap);
    opening.push_back(framesCommand(1));
    return opening;
}

}  // namespace

std::uint64_t movingParts(const FloorSession& session) {
    const vx::Engine& engine = session.engine;
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over the buckets, in drawing order
    auto mix = [&hash](std::int64_t v) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= std::uint64_t(v >> (8 * byte)) & 0xff;
            hash *= 1099511628211ull;
        }
    };
    for (vx::ObjectId id : engine.display.children(session.game->groupInserting().content())) {
        const vx::BodyDef* body = engine.physics.bodyDef(id);
        // Skipping dynamic bodies keeps the square's own movement out of the number. A body
        // sliding from x 30 to 33 crosses from bucket 1 to 2 and changes it.
        if (!body || body->sensor || body->type == vx::BodyType::Dynamic) continue;
        const vx::DisplayObject& o = *engine.display.get(id);
        mix(std::int64_t(std::floor(o.x / kPartBucket)));
        mix(std::int64_t(std::floor(o.y / kPartBucket)));
    }
    return hash;
}

FloorStart floorStart(const game::LevelRecord& floor) { return {floor, floor, Entry::Floor, {}, ""}; }

Attempt::Attempt(const FloorStart& start, const Documents& documents)
    : session_(start.session, documents, start.entry), button_(start.button) {
    std::ostringstream ignored;
    vx::headless::runScript(session_.engine, start.opening, {}, ignored);
    atOpeningEnd_ = session_.standing();
    if (const vx::DisplayObject* button = session_.levelObject(button_)) {
        buttonX_ = button->x;
        buttonY_ = button->y;
    }
    outcome_ = status();
}

// A pressed button sets off on its way at once.
Outcome Attempt::buttonStatus() const {
    const vx::DisplayObject* button = session_.levelObject(button_);
    // Compares positions exactly, so the slightest movement counts as a press. A button that is
    // not found reads as not pressed.
    return button && (button->x != buttonX_ || button->y != buttonY_) ? Outcome::Won : Outcome::Playing;
}

Outcome Attempt::status() const {
    const Standing now = session_.standing();
    if (!button_.empty() && buttonStatus() == Outcome::Won) return Outcome::Won;
    // While a button is sought, progress without pressing it ends the attempt as a loss. Testing
    // progress before the square means a win still counts if the square is gone in that same
    // frame.
    if (now.progressedFrom(atOpeningEnd_)) return button_.empty() ? Outcome::Won : Outcome::Died;
    if (now.lives < atOpeningEnd_.lives || !session_.square()) return Outcome::Died;
    return Outcome::Playing;
}

Outcome Attempt::play(const Segments& segments, const std::function<void(const FrameState&)>& observe) {
    vx::Engine& engine = session_.engine;
    for (const Segment& segment : segments) {
        // Once the attempt has ended, further segments are ignored, even those from a later call.
        if (outcome_ != Outcome::Playing) break;
        // Passes the old hold along with the new one, since the key held at the end of the last
        // segment or call is still down.
        queueKeyChange(engine.input, held_, segment.hold);
        held_ = segment.hold;
        for (int i = 0; i < segment.frames; ++i) {
            engine.advanceFrames(1);
            ++frame_;
            outcome_ = status();
            // Leaving before the observer is called guarantees that the square exists when it is
            // dereferenced below.
            if (outcome_ != Outcome::Playing) break;
            if (observe) {
                const vx::DisplayObject& square = *session_.square();
                const float vy = engine.physics.linearVelocity(session_.game->state.player).y;
                observe(FrameState{frame_, square.x, square.y, vy, movingParts(session_)});
            }
        }
    }
    return outcome_;
}

std::optional<std::vector<ScriptCommand>> findOpening(const FloorStart& start, const Documents& documents,
                                                      std::ostream& err) {
    // This attempt gets no input beyond the opening; it only finds the frame at which the controls
    // go.
    Attempt look(start, documents);
    FloorSession& session = look.session();
    for (int frame = 1; frame <= kCardLookFrames; ++frame) {
        session.engine.advanceFrames(1);
        if (!session.square()) break;
        if (controlsOn(session)) continue;
        FloorStart tapped = start;
        tapped.opening = tapAfter(start.opening, frame);
        // Replays from a fresh session, because the first look has already run past the moment of
        // the tap. Controls gone at frame 60 give an opening that waits 60 frames, taps and runs
        // one more.
        Attempt check(tapped, documents);
        if (check.outcome() == Outcome::Playing && controlsOn(check.session())) return tapped.opening;
        err << start.floor.sceneName << ": the controls went " << frame
            << " frames in and a tap did not bring them back\n";
        return std::nullopt;
    }
    // Reached when the controls stayed for all the frames watched, or the square vanished first.
    return start.opening;
}

std::optional<int> framesUntilScene(const FloorStart& start, const Documents& documents, const std::string& scene,
                                    int most) {
    Attempt attempt(start, documents);
    vx::Engine& engine = attempt.session().engine;
    for (int n = 0; n <= most; ++n) {
        // Checked before advancing, so a scene already shown after the opening gives 0, and one
        // that appears on exactly the last allowed frame still counts.
        if (engine.scenes.current() == scene) return n;
        engine.advanceFrames(1);
    }
    return std::nullopt;
}

}  // namespace solver
