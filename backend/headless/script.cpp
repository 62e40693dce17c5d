/*
 * Turns script text into commands, line by line, with nothing carried over from one line to the
 * next. A line loses its comment and is split into words; the first word decides which words must
 * follow and how they are checked, and anything left over is an error. Numbers are read as doubles
 * and held to their ranges before they become ints, so those casts cannot overflow. Parsing a
 * whole script repeats the same line parser and gives up at the first bad line.
 */
#include "backend/headless/script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>

#include "engine/engine.h"
#include "engine/quoted.h"

namespace vx::headless {
namespace {

// A longer wait would outlast any run; a frame counter kept in a double would stop growing long before.
constexpr double kMaxWaitMs = kMaxFrames * 1000.0 / Engine::kFramesPerSecond;
std::string upToTheCap() {
    return " (0 to " + std::to_string(static_cast<long long>(kMaxWaitMs)) + ", the time of " +
           std::to_string(kMaxFrames) + " frames)";
}
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The words of a line one at a time, split at white space as a stream splits them.
class Words {
public:
    // Keeps only a view, so the text must outlive this object and the words taken from it.
    explicit Words(std::string_view text) : rest_(text) {}
    std::string_view next() {
        // isspace is undefined for negative values, which bytes above 127 have where char is
        // signed; hence the cast.
        const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
        const auto start = std::find_if_not(rest_.begin(), rest_.end(), space);
        const auto end = std::find_if(start, rest_.end(), space);
        const std::string_view word(start, end);
        // Drops the word together with the white space before it. At the end of the text `start`
        // and `end` meet, so this call and later ones return an empty word.
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.begin()));
        return word;
    }
    // Takes a word to find out, so it can only be the last question asked about a line.
    bool atEnd() { return next().empty(); }

private:
    std::string_view rest_;
};

bool readNumber(Words& in, double& out) {
    const std::string token(in.next());
    if (token.empty()) return false;
    std::size_t used = 0;
    // stod throws both when the token does not start with a number and when the value does not fit
    // a double; either way the token is simply refused.
    try {
        out = std::stod(token, &used);
    } catch (...) {
        return false;
    }
    // stod stops quietly at the first character it cannot use: "12ms" gives 12 with 2 of 4
    // characters used, and is refused here. It also reads "inf" and "nan" as numbers, which
    // isfinite turns away.
    return used == token.size() && std::isfinite(out);
}

bool readPhase(Words& in, TouchPhase& phase) {
    const std::string_view word = in.next();
    static constexpr struct {
        std::string_view name;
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
    static const char* const kNamed[] = {"left", "right", "up",     "down", "escape",
                                         "back", "space", "return", "tab",  "backspace"};
    // A single character must be a lower-case letter or a digit, so "a" is a key name and "A" is
    // not.
    if (name.size() == 1)
        return std::islower(static_cast<unsigned char>(name[0])) || std::isdigit(static_cast<unsigned char>(name[0]));
    return std::find(std::begin(kNamed), std::end(kNamed), name) != std::end(kNamed);
}

// Parses the words of one non-empty line after its first, `word`; returns an error message or "".
std::string parseCommand(const std::string& word, Words& in, ScriptCommand& cmd) {
    double a = 0, b = 0, c = 0;
    using T = ScriptCommand::Type;
    if (word == "wait") {
        if (!readNumber(in, a) || a < 0 || a > kMaxWaitMs) return "wait needs a time in ms" + upToTheCap();
        cmd.type = T::Wait;
        cmd.ms = a;
    } else if (word == "frames") {
        // 3.5 differs from its floor, 3, and is refused, while "1e3" passes as 1000. readNumber
        // has to come first, since the other tests look at the value it stores.
        if (!readNumber(in, a) || a < 0 || a != std::floor(a) || a > kMaxFrames)
            return "frames needs a whole number (0 to " + std::to_string(kMaxFrames) + ")";
        cmd.type = T::Frames;
        cmd.frames = int(a);
    } else if (word == "touch") {
        // The id may be negative, but its size is capped so that it fits an int.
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
        const std::string_view dir = in.next();
        cmd.text = in.next();
        if ((dir != "down" && dir != "up") || cmd.text.empty()) return "key needs down|up and a key name";
        if (!isKeyName(cmd.text))
            return "unknown key '" + printable(cmd.text) +
                   "' (keys: left, right, up, down, escape, back, space, return, tab, "
                   "backspace, a to z, 0 to 9)";
        cmd.type = T::Key;
        cmd.down = dir == "down";
    } else if (word == "await") {
        cmd.text = in.next();
        if (cmd.text.empty() || !readNumber(in, a) || a < 0 || a > kMaxWaitMs)
            return "await needs a scene name and a time in ms" + upToTheCap();
        cmd.type = T::Await;
        cmd.ms = a;
    } else if (word == "snapshot" || word == "picture") {
        // A path is one word: it can hold neither white space, which splits words, nor '#', which
        // has already cut the line.
        cmd.text = in.next();
        if (cmd.text.empty()) return word + " needs a file name";
        // The system would take the name only up to the NUL and write another file.
        if (cmd.text.find('\0') != std::string::npos) return word + " needs a file name without NUL bytes";
        cmd.type = word == "snapshot" ? T::Snapshot : T::Picture;
    } else {
        return "unknown command '" + printable(word) + "'";
    }
    // Catches extra words for every command in one place: "tap 1 2 3" is read as a tap at 1, 2 and
    // then fails on the 3.
    if (!in.atEnd()) return "unexpected text after " + word;
    return "";
}

}  // namespace

ScriptLine parseScriptLine(std::string_view text, int number) {
    // The mark is not white space, so it would stick to the first word and make a valid command
    // unknown.
    if (number == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Without a '#', find returns npos and substr keeps the whole line. The cut also falls inside
    // a word: "snapshot a#b" names the file "a".
    Words in(text.substr(0, text.find('#')));
    const std::string word(in.next());
    if (word.empty()) return std::monostate{};
    ScriptCommand cmd{};
    cmd.line = number;
    if (std::string error = parseCommand(word, in, cmd); !error.empty()) return ScriptError{number, error};
    return cmd;
}

ParsedScript parseScript(std::istream& in) {
    std::vector<ScriptCommand> commands;
    std::string text;
    // getline removes the '\n' but leaves a '\r' before it, which Words then treats as white
    // space.
    for (int number = 1; std::getline(in, text); ++number) {
        ScriptLine line = parseScriptLine(text, number);
        // The commands gathered so far are dropped, so a caller gets a complete script or an
        // error.
        if (auto* error = std::get_if<ScriptError>(&line)) return std::move(*error);
        if (auto* cmd = std::get_if<ScriptCommand>(&line)) commands.push_back(std::move(*cmd));
    }
    return commands;
}

}  // namespace vx::headless
