// SIGINT, SIGTERM and SIGHUP while the headless runner runs. The handler only
// notes the signal; the run stops before its next frame, its temporary
// documents folder is removed on the way out, and the process then dies of the
// signal by its default action, so whoever sent it sees the status it expects.
// A second signal meanwhile acts at once. A signal the process was started
// ignoring (as under nohup) stays ignored.
#pragma once
#include <array>
#include <csignal>

namespace app {

class StopSignals {
public:
    static constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

    StopSignals();
    ~StopSignals();  // puts the actions from before back
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool caught() const;
    // Dies of the caught signal, if there is one; call it once everything is cleaned up.
    void dieOfCaughtSignal() const;

private:
    std::array<struct sigaction, kSignals.size()> before_{};
};

}  // namespace app
