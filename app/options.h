// The command line: `vexabit-climb [--docs DIR] [--seed N]` opens the window;
// `--headless --script FILE` replays a script with no window and no sound;
// `--help` prints the usage.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    std::string script;
    std::string docs;  // empty: the player's own folder, or a temporary one for the runner
    std::optional<std::uint64_t> seed;
};

struct OptionsError {
    std::string message;
};

std::variant<Options, OptionsError> parseOptions(const std::vector<std::string>& args);
std::string defaultDocumentsDir();
extern const char* const kUsage;

}  // namespace app
