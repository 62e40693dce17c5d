/*
 * Logs the time and frame number of presented pictures to a file named by an environment variable;
 * without an open file, presented() does nothing.
 */
#include "backend/sdl/present_log.h"

#include <cstdlib>

#include "engine/log.h"

namespace vx::sdl {

PresentLog::PresentLog() {
    // An empty value counts as unset.
    if (const char* path = std::getenv("VX_PRESENT_LOG"); path && *path) {
        file_ = std::fopen(path, "w");
        if (!file_) vx::logf(vx::unprefixed("video"), "present log %s not opened: no presents are logged", path);
    }
}

PresentLog::~PresentLog() {
    if (file_) std::fclose(file_);
}

void PresentLog::presented(double steadyMs, long long frame) {
    if (file_) std::fprintf(file_, "%.3f %lld\n", steadyMs, frame);
}

}  // namespace vx::sdl
