/*
 * Turns the argument list into either filled options or the first error found, in one pass from
 * left to right. An option that takes a value uses up the argument after it. Rules that join two
 * options wait until the pass is over, so their order on the command line does not matter. The
 * fallback save folder is worked out separately, from environment variables alone and without
 * touching the disk.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>

#include "engine/quoted.h"

namespace app {
namespace {

// Every unsigned 64-bit value, in decimal digits only.
std::optional<std::uint64_t> parseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // from_chars stops without an error at the first character it cannot use: "12x" gives 12 with
    // `stop` short of `end`, so both tests are needed. `error` covers text with no digit at its
    // start and values past 64 bits.
    if (error != std::errc() || stop != end) return std::nullopt;
    return seed;
}

}  // namespace

const char* const kUsage =
    "usage: vexabit-climb [--docs DIR] [--seed N]\n"
    "       vexabit-climb --headless --script FILE [--docs DIR] [--seed N]\n"
    "       vexabit-climb --help\n"
    "\n"
    "Opens the game's window. The game saves into DIR; without --docs, into\n"
    "$XDG_DATA_HOME/vexabit-climb (or ~/.local/share/vexabit-climb).\n"
    "\n"
    "  --headless     run the game with no window and no sound device, replaying\n"
    "                 the script FILE (one command per line: wait, frames, touch,\n"
    "                 tap, key, snapshot, picture, await); without --docs it saves\n"
    "                 into a fresh temporary directory, removed at exit and on\n"
    "                 SIGINT, SIGTERM or SIGHUP\n"
    "  --script FILE  the script the headless runner replays\n"
    "  --docs DIR     the documents directory the game saves into\n"
    "  --seed N       seeds the game's random numbers; without it the window game\n"
    "                 draws a fresh seed at each launch, and the headless runner\n"
    "                 keeps one fixed seed, so a script replays the same way\n"
    "  --help         print this and exit\n";

std::variant<Options, OptionsError> parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            // An empty argument counts as a missing value. On success `i` is left on the value, so
            // the loop's own ++i moves on to the next option.
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            out = args[++i];
            return true;
        };
        std::string seed;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (!value(o.script)) return OptionsError{"--script needs a file"};
        } else if (a == "--docs") {
            if (!value(o.docs)) return OptionsError{"--docs needs a directory"};
        } else if (a == "--seed") {
            if (!value(seed) || !(o.seed = parseSeed(seed)))
                return OptionsError{"--seed needs a whole number from 0 to 18446744073709551615"};
        } else {
            return OptionsError{"unknown option " + vx::printable(a)};
        }
    }
    // Help skips the pairing rules below, so "--headless --help" works without a script. A bad
    // option still fails, since the loop has returned by then.
    if (o.help) return o;
    if (o.headless && o.script.empty()) return OptionsError{"--headless needs --script FILE"};
    if (!o.headless && !o.script.empty()) return OptionsError{"--script runs only with --headless"};
    return o;
}

std::string defaultDocumentsDir() {
    // A variable that is set but empty counts as unset; otherwise the path would start at the
    // root, as "/vexabit-climb".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/vexabit-climb";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vexabit-climb";
    return "vexabit-climb-data";
}

}  // namespace app
