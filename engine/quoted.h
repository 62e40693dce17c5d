// Text from callers, made safe for a one-line log message: quoted, with
// control characters escaped and invalid bytes replaced.
#pragma once
#include <string>

namespace vx {

std::string quoted(const std::string& text);

}  // namespace vx
