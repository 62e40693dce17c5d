// The runner's script: plain text, one command per line, '#' starts a comment.
//   wait MS | frames N | touch ID began|moved|ended|cancelled X Y | tap X Y
//   key down|up NAME | snapshot FILE | picture FILE.png
//   await SCENE MS (advance until SCENE is shown; failing after MS ms)
#pragma once
#include <istream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input.h"

namespace vx::headless {

// The most one command may advance: `frames` up to this, `wait` and `await` up to its time (about 19 days),
// so that no line of a script runs for ever.
inline constexpr int kMaxFrames = 100'000'000;

struct ScriptCommand {
    enum class Type { Wait, Frames, Touch, Tap, Key, Snapshot, Picture, Await } type;
    int line = 0;
    double ms = 0;   // Wait; Await: the longest wait
    int frames = 0;  // Frames
    int touchId = 0;
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;
    bool down = false;  // Key
    std::string text;   // Key: name; Snapshot/Picture: path; Await: scene
};

struct ScriptError {
    int line;
    std::string message;
};

// One line of a script (without its '\n'), numbered from 1: a command, nothing (a blank line or a
// comment) or what is wrong with it. A UTF-8 byte-order mark opening line 1 is skipped.
using ScriptLine = std::variant<std::monostate, ScriptCommand, ScriptError>;
ScriptLine parseScriptLine(std::string_view text, int number);

// A whole script at once, for the short ones tools and tests build; the runner reads its file line by line.
using ParsedScript = std::variant<std::vector<ScriptCommand>, ScriptError>;
ParsedScript parseScript(std::istream& in);

}  // namespace vx::headless
