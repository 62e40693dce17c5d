// When VX_PRESENT_LOG names a file, the window writes one line per presented
// picture to it: the steady clock in ms and the game frame shown. The window
// benchmark reads it to count presents, repeated and dropped frames.
#pragma once
#include <cstdio>

namespace vx::sdl {

class PresentLog {
public:
    PresentLog();
    ~PresentLog();
    PresentLog(const PresentLog&) = delete;
    PresentLog& operator=(const PresentLog&) = delete;

    void presented(double steadyMs, long long frame);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace vx::sdl
