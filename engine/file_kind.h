// What a file that is not a regular file is, for a message that refuses it.
#pragma once
#include <sys/types.h>

namespace vx {

// "a directory", "a FIFO", "a character device", ...
const char* fileKind(mode_t mode);

}  // namespace vx
