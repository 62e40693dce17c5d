// What the solver plays: an opening of script commands (the tap that clears
// the first floor's card), then held directions, each for a number of frames.
// A plan turns into the runner's script, which replays it frame for frame.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "backend/headless/script.h"
#include "engine/input.h"

namespace solver {

enum class Hold : std::uint8_t { None, Left, Right };

struct Segment {
    Hold hold = Hold::None;
    int frames = 0;
};

using Segments = std::vector<Segment>;

struct InputPlan {
    std::vector<vx::headless::ScriptCommand> opening;
    Segments segments;
};

int frameCount(const Segments& segments);
int frameCount(const std::vector<vx::headless::ScriptCommand>& commands);  // what `frames` lines add up to
// The first `frames` frames of the segments.
Segments truncated(const Segments& segments, int frames);
// Adds a segment, merged into the last one when it holds the same direction.
void append(Segments& segments, Segment segment);

vx::headless::ScriptCommand framesCommand(int frames);

// The key events that change what is held, as the player would press them.
std::vector<vx::headless::ScriptCommand> keyChange(Hold from, Hold to);
void queueKeyChange(vx::Input& input, Hold from, Hold to);

// The whole plan as runner commands; `tailFrames` idle frames follow the last segment.
std::vector<vx::headless::ScriptCommand> planCommands(const InputPlan& plan, int tailFrames);
// One command as a line of the runner's script.
std::string scriptLine(const vx::headless::ScriptCommand& command);

}  // namespace solver
