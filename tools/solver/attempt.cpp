#include "tools/solver/attempt.h"

#include <sstream>

#include "backend/headless/runner.h"

namespace solver {
namespace {

using vx::headless::ScriptCommand;

constexpr int kCardLookFrames = 180;  // the card comes a second in
constexpr float kTapX = 160, kTapY = 240;

bool controlsOn(FloorSession& session) {
    return session.engine.display.exists(session.game->state.buttonRights);
}

std::vector<ScriptCommand> tapAfter(int frames) {
    ScriptCommand wait{}, tap{}, settle{};
    wait.type = settle.type = ScriptCommand::Type::Frames;
    wait.frames = frames;
    settle.frames = 1;
    tap.type = ScriptCommand::Type::Tap;
    tap.x = kTapX;
    tap.y = kTapY;
    return {wait, tap, settle};
}

}  // namespace

Attempt::Attempt(const game::LevelRecord& record, const std::filesystem::path& documents,
                 const std::vector<ScriptCommand>& opening)
    : session_(record, documents) {
    std::ostringstream ignored;
    vx::headless::runScript(session_.engine, opening, {}, ignored);
    outcome_ = status();
}

Outcome Attempt::status() const {
    if (session_.won()) return Outcome::Won;
    if (session_.lostLife() || !session_.square()) return Outcome::Died;
    return Outcome::Playing;
}

Outcome Attempt::play(const Segments& segments, const std::function<void(const FrameState&)>& observe) {
    vx::Engine& engine = session_.engine;
    for (const Segment& segment : segments) {
        if (outcome_ != Outcome::Playing) break;
        queueKeyChange(engine.input, held_, segment.hold);
        held_ = segment.hold;
        for (int i = 0; i < segment.frames; ++i) {
            engine.advanceFrames(1);
            ++frame_;
            outcome_ = status();
            if (outcome_ != Outcome::Playing) break;
            if (observe) {
                const vx::DisplayObject& square = *session_.square();
                FrameState state{frame_, square.x, square.y, 0};
                float vx = 0;
                engine.physics.linearVelocity(session_.game->state.player, vx, state.vy);
                observe(state);
            }
        }
    }
    return outcome_;
}

std::optional<std::vector<ScriptCommand>> findOpening(const game::LevelRecord& record,
                                                      const std::filesystem::path& documents, std::ostream& err) {
    FloorSession session(record, documents);
    for (int frame = 1; frame <= kCardLookFrames; ++frame) {
        session.engine.advanceFrames(1);
        if (!session.square()) break;
        if (controlsOn(session)) continue;
        std::vector<ScriptCommand> opening = tapAfter(frame);
        Attempt check(record, documents, opening);
        if (check.outcome() == Outcome::Playing && controlsOn(check.session())) return opening;
        err << record.sceneName << ": the controls went at frame " << frame << " and a tap did not bring them back\n";
        return std::nullopt;
    }
    return std::vector<ScriptCommand>{};
}

}  // namespace solver
