// For a tool that takes no options: "--help" prints its usage on stdout, and
// anything else is refused with the usage on stderr.
#pragma once
#include <cstdio>
#include <cstring>
#include <optional>

namespace vx::tools {

// The exit status when the tool must stop at once: 0 after "--help", 2 for anything else.
inline std::optional<int> answerArguments(int argc, char** argv, const char* usage) {
    if (argc <= 1) return std::nullopt;
    const bool help = std::strcmp(argv[1], "--help") == 0;
    std::fputs(usage, help ? stdout : stderr);
    return help ? 0 : 2;
}

}  // namespace vx::tools
