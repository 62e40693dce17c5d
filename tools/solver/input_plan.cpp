/*
 * Turns held directions into the runner's script, from segments through key and frame commands to
 * lines of text. planCommands walks a plan's segments and asks keyChange for the events between
 * one hold and the next; queueKeyChange puts the same events straight into a vx::Input, so both
 * ways of playing change keys alike. scriptLine then gives one command as text, without a line
 * end.
 */
#include "tools/solver/input_plan.h"

#include <sstream>

namespace solver {
namespace {

using vx::headless::ScriptCommand;

const char* keyName(Hold hold) { return hold == Hold::Left ? "left" : "right"; }

ScriptCommand key(bool down, Hold hold) {
    ScriptCommand c{};
    c.type = ScriptCommand::Type::Key;
    c.down = down;
    c.text = keyName(hold);
    return c;
}

}  // namespace

ScriptCommand framesCommand(int frames) {
    ScriptCommand c{};
    c.type = ScriptCommand::Type::Frames;
    c.frames = frames;
    return c;
}

int frameCount(const Segments& segments) {
    int total = 0;
    for (const Segment& s : segments) total += s.frames;
    return total;
}

// Only `frames` commands count; the milliseconds of a `wait` or `await` are left out.
int frameCount(const std::vector<ScriptCommand>& commands) {
    int total = 0;
    for (const ScriptCommand& c : commands)
        if (c.type == ScriptCommand::Type::Frames) total += c.frames;
    return total;
}

Segments truncated(const Segments& segments, int frames) {
    Segments out;
    for (const Segment& s : segments) {
        // Left for 10 frames and Right for 20, cut to 15: Left stays whole, 5 frames remain, and
        // Right is cut to 5. The remainder then drops to -15, hence <= rather than ==.
        if (frames <= 0) break;
        out.push_back({s.hold, std::min(s.frames, frames)});
        frames -= s.frames;
    }
    return out;
}

void append(Segments& segments, Segment segment) {
    // An empty segment would split two holds of the same direction, or add a key press that lasts
    // no frame.
    if (segment.frames <= 0) return;
    if (!segments.empty() && segments.back().hold == segment.hold)
        segments.back().frames += segment.frames;
    else
        segments.push_back(segment);
}

// Any key up stops both directions, so a change always lifts first.
std::vector<ScriptCommand> keyChange(Hold from, Hold to) {
    std::vector<ScriptCommand> out;
    if (from == to) return out;
    if (from != Hold::None) out.push_back(key(false, from));
    if (to != Hold::None) out.push_back(key(true, to));
    return out;
}

void queueKeyChange(vx::Input& input, Hold from, Hold to) {
    for (const ScriptCommand& c : keyChange(from, to)) input.queueKey(c.down, c.text);
}

// Left for 10 and Right for 5 with a tail of 3 gives left down, frames 10, left up, right down,
// frames 5, right up, frames 3.
std::vector<ScriptCommand> planCommands(const InputPlan& plan, int tailFrames) {
    std::vector<ScriptCommand> out = plan.opening;
    Hold held = Hold::None;
    for (const Segment& s : plan.segments) {
        for (ScriptCommand& c : keyChange(held, s.hold)) out.push_back(std::move(c));
        held = s.hold;
        out.push_back(framesCommand(s.frames));
    }
    // The last key is lifted even when there is no tail, so whatever is appended after the plan
    // starts with nothing held.
    for (ScriptCommand& c : keyChange(held, Hold::None)) out.push_back(std::move(c));
    if (tailFrames > 0) out.push_back(framesCommand(tailFrames));
    return out;
}

std::string scriptLine(const ScriptCommand& c) {
    std::ostringstream line;
    using T = ScriptCommand::Type;
    switch (c.type) {
        case T::Wait: line << "wait " << c.ms; break;
        case T::Frames: line << "frames " << c.frames; break;
        case T::Touch:
            line << "touch " << c.touchId << ' ' << vx::phaseName(c.phase) << ' ' << c.x << ' ' << c.y;
            break;
        case T::Tap: line << "tap " << c.x << ' ' << c.y; break;
        case T::Key: line << "key " << (c.down ? "down " : "up ") << c.text; break;
        case T::Snapshot: line << "snapshot " << c.text; break;
        case T::Picture: line << "picture " << c.text; break;
        case T::Await: line << "await " << c.text << ' ' << c.ms; break;
    }
    return line.str();
}

}  // namespace solver
