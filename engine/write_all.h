// Writing a whole buffer to a file descriptor, as both the saves and the
// runner's pictures do: through short writes and interruptions, then closed.
#pragma once
#include <string_view>

namespace vx {

enum class Flush { No, ToTheDevice };

// Writes every byte, flushes to the device when asked, and closes `fd` either
// way; returns 0 or the errno of the first failure.
int writeAllAndClose(int fd, std::string_view bytes, Flush flush);

}  // namespace vx
