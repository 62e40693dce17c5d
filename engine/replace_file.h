// Files written for a person to look at (the runner's snapshots, pictures):
// the bytes go into a new file beside the target, which is renamed into place
// only once it is whole. A failed write leaves the old file as it was and
// removes nothing but the file it made itself. A target that is there and is
// not a regular file (a FIFO, a device, a directory) is refused before
// anything is opened, so no write ever waits on one.
#pragma once
#include <string>
#include <string_view>

namespace vx {

// Empty when `path` may be replaced: nothing is there yet, or a regular file
// this process may write (a link is followed to it); else why not.
std::string whyNotReplaceable(const std::string& path);

// Writes `bytes` to `path` as above; empty on success, else why not.
std::string replaceFile(const std::string& path, std::string_view bytes);

}  // namespace vx
