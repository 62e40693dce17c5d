#include "backend/headless/scratch_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace vx::headless {
namespace fs = std::filesystem;

namespace {

// The system's temp folder; /tmp when TMPDIR names no directory.
fs::path systemTemp() {
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : temp;
}

fs::path scratchRoot() {
    const fs::path memory = "/dev/shm";
    std::error_code ec;
    if (fs::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0) return memory;
    return systemTemp();
}

}  // namespace

ScratchDir::ScratchDir() {
    const std::string name = "vx-docs-" + std::to_string(::getpid());
    std::string pattern = (scratchRoot() / (name + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) {
        path_ = pattern;
        made_ = true;
    } else {
        path_ = systemTemp() / name;
        vx::LogStream(vx::unprefixed("runner")) << "cannot make a scratch directory; using " << path_;
        std::error_code ec;
        // One left by an earlier run of the same process id is used, but not removed: it is not ours.
        made_ = fs::create_directory(path_, ec);
    }
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    if (made_) fs::remove_all(path_, ec);
}

}  // namespace vx::headless
