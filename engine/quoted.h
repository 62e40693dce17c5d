// Text from callers, made safe for a one-line log message: quoted, with
// control characters escaped and invalid bytes replaced.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vx {

std::string quoted(const std::string& text);

// The same for text that may be long or hostile: at most its first
// `maxBytes`, marked with "..." when cut.
std::string quotedPrefix(const std::string& text, std::size_t maxBytes = 24);

// Text as it stands, unquoted, but with every control byte (C0, DEL, and the C1
// controls as UTF-8 writes them) shown as \xNN: a path or a name from a script
// can neither cut its line short with a NUL nor drive the terminal.
std::string printable(std::string_view text);

}  // namespace vx
