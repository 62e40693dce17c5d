// A committed replay or launch script read as commands; a file that does not
// parse fails the test with its line and says why.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>
#include <vector>

#include "backend/headless/script.h"

namespace replaytest {

inline std::vector<vx::headless::ScriptCommand> commandsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    auto parsed = vx::headless::parseScript(in);
    if (auto* error = std::get_if<vx::headless::ScriptError>(&parsed)) {
        ADD_FAILURE() << file << " line " << error->line << ": " << error->message;
        return {};
    }
    return std::get<std::vector<vx::headless::ScriptCommand>>(parsed);
}

}  // namespace replaytest
