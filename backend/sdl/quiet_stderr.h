// Silences stderr for a scope: the system libraries SDL loads while it probes
// for a screen or a sound card print their own complaints, and the game says
// what matters in one line of its own instead.
#pragma once

namespace vx::sdl {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace vx::sdl
