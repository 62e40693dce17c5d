// Text from callers, made safe for a one-line log message: quoted, with
// control characters escaped and invalid bytes replaced.
#pragma once
#include <cstddef>
#include <string>

namespace vx {

std::string quoted(const std::string& text);

// The same for text that may be long or hostile: at most its first
// `maxBytes`, marked with "..." when cut.
std::string quotedPrefix(const std::string& text, std::size_t maxBytes = 24);

}  // namespace vx
