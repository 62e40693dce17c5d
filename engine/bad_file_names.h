// The saved files already named as bad, so that each is named on stderr once
// however many places read it or fail to save it. What is remembered is the
// file's fingerprint from its storage backend (on the disk, the identity and
// times of what a read opens): the same bad file found again says nothing
// new, but a file that changed since it was named, or that goes bad again
// after a save of it succeeded, is a fresh fault and is named again. Safe from
// any thread (saves fail on the writer thread).
#pragma once
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/log.h"

namespace vx {

class BadFileNames {
public:
    // Logs `line` under `category` unless `file` was named already with this fingerprint.
    void name(const std::filesystem::path& file, std::string fingerprint, LogCategory category, std::string_view line);
    // A save of dir/fileName succeeded: it is good now. Nothing to do, and no path made, while none is named.
    void saved(const std::filesystem::path& dir, const std::string& fileName);

private:
    std::mutex mutex_;
    std::map<std::string, std::string> named_;  // path -> its fingerprint when named
};

}  // namespace vx
