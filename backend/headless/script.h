// The runner's script: plain text, one command per line, '#' starts a comment.
//   wait MS | frames N | touch ID began|moved|ended|cancelled X Y | tap X Y
//   key down|up NAME | snapshot FILE | picture FILE.png
//   await SCENE MS (advance until SCENE is shown; failing after MS ms)
#pragma once
#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "engine/input.h"

namespace vx::headless {

struct ScriptCommand {
    enum class Type { Wait, Frames, Touch, Tap, Key, Snapshot, Picture, Await } type;
    int line = 0;
    double ms = 0;  // Wait; Await: the longest wait
    int frames = 0; // Frames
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

using ParsedScript = std::variant<std::vector<ScriptCommand>, ScriptError>;
ParsedScript parseScript(std::istream& in);

}  // namespace vx::headless
