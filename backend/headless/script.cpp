#include "backend/headless/script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <sstream>

namespace vx::headless {
namespace {

bool readNumber(std::istringstream& in, double& out) {
    std::string token;
    if (!(in >> token)) return false;
    std::size_t used = 0;
    try {
        out = std::stod(token, &used);
    } catch (...) {
        return false;
    }
    return used == token.size() && std::isfinite(out);
}

bool readPhase(std::istringstream& in, TouchPhase& phase) {
    std::string word;
    in >> word;
    static constexpr struct {
        const char* name;
        TouchPhase phase;
    } kPhases[] = {{"began", TouchPhase::Began},
                   {"moved", TouchPhase::Moved},
                   {"ended", TouchPhase::Ended},
                   {"cancelled", TouchPhase::Cancelled}};
    for (const auto& p : kPhases)
        if (word == p.name) {
            phase = p.phase;
            return true;
        }
    return false;
}

// The names the window's backend gives the keys a player can reach the game with.
bool isKeyName(const std::string& name) {
    static const char* const kNamed[] = {"left", "right", "up", "down", "escape", "back", "space", "return",
                                         "tab", "backspace"};
    if (name.size() == 1) return std::islower(static_cast<unsigned char>(name[0])) || std::isdigit(static_cast<unsigned char>(name[0]));
    return std::find(std::begin(kNamed), std::end(kNamed), name) != std::end(kNamed);
}

bool atEnd(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}

// Parses one non-empty line; returns an error message or "".
std::string parseLine(const std::string& text, ScriptCommand& cmd) {
    std::istringstream in(text);
    std::string word;
    in >> word;
    double a = 0, b = 0, c = 0;
    using T = ScriptCommand::Type;
    if (word == "wait") {
        if (!readNumber(in, a) || a < 0) return "wait needs a time in ms (0 or more)";
        cmd.type = T::Wait;
        cmd.ms = a;
    } else if (word == "frames") {
        if (!readNumber(in, a) || a < 0 || a != std::floor(a) || a > 1e8) return "frames needs a whole number (0 or more)";
        cmd.type = T::Frames;
        cmd.frames = int(a);
    } else if (word == "touch") {
        if (!readNumber(in, a) || a != std::floor(a) || std::fabs(a) > 1e6) return "touch needs a whole touch id";
        if (!readPhase(in, cmd.phase)) return "touch phase must be began, moved, ended or cancelled";
        if (!readNumber(in, b) || !readNumber(in, c)) return "touch needs X and Y";
        cmd.type = T::Touch;
        cmd.touchId = int(a);
        cmd.x = float(b);
        cmd.y = float(c);
    } else if (word == "tap") {
        if (!readNumber(in, a) || !readNumber(in, b)) return "tap needs X and Y";
        cmd.type = T::Tap;
        cmd.x = float(a);
        cmd.y = float(b);
    } else if (word == "key") {
        std::string dir;
        in >> dir >> cmd.text;
        if ((dir != "down" && dir != "up") || cmd.text.empty()) return "key needs down|up and a key name";
        if (!isKeyName(cmd.text))
            return "unknown key '" + cmd.text + "' (keys: left, right, up, down, escape, back, space, return, tab, "
                   "backspace, a to z, 0 to 9)";
        cmd.type = T::Key;
        cmd.down = dir == "down";
    } else if (word == "await") {
        in >> cmd.text;
        if (cmd.text.empty() || !readNumber(in, a) || a < 0) return "await needs a scene name and a time in ms";
        cmd.type = T::Await;
        cmd.ms = a;
    } else if (word == "snapshot" || word == "picture") {
        in >> cmd.text;
        if (cmd.text.empty()) return word + " needs a file name";
        cmd.type = word == "snapshot" ? T::Snapshot : T::Picture;
    } else {
        return "unknown command '" + word + "'";
    }
    if (!atEnd(in)) return "unexpected text after " + word;
    return "";
}

}  // namespace

ParsedScript parseScript(std::istream& in) {
    std::vector<ScriptCommand> commands;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        ScriptCommand cmd{};
        cmd.line = number;
        if (std::string error = parseLine(line, cmd); !error.empty()) return ScriptError{number, error};
        commands.push_back(cmd);
    }
    return commands;
}

}  // namespace vx::headless
