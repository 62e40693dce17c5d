// A fresh, private directory for documents directories, removed with its
// contents when it goes. It lies in memory (/dev/shm) where the system has
// that: every saved value is flushed to its disk, and runs save often. Its
// name holds the process id, so that a folder a killed run left behind can be
// told from a live run's.
#pragma once
#include <filesystem>

namespace vx::headless {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool made_ = false;  // removed at the end only if this run made it
};

}  // namespace vx::headless
