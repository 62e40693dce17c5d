#include "app/stop_signals.h"

#include <cstdio>

namespace app {
namespace {

// A signal handler can reach nothing but a global, and may do nothing but set one.
volatile std::sig_atomic_t caughtSignal = 0;

// The first of the three to come sets all three that it caught back to their default action, so any second
// one ends the run at once (sigaction is safe in a handler).
extern "C" void noteSignal(int signal) {
    caughtSignal = signal;
    for (int each : StopSignals::kSignals) {
        struct sigaction now {};
        if (sigaction(each, nullptr, &now) != 0 || now.sa_handler != noteSignal) continue;
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        sigaction(each, &byDefault, nullptr);
    }
}

}  // namespace

StopSignals::StopSignals() {
    caughtSignal = 0;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &before_[i]);
        if (before_[i].sa_handler == SIG_IGN) continue;
        struct sigaction note {};
        note.sa_handler = noteSignal;
        sigemptyset(&note.sa_mask);
        note.sa_flags = SA_RESTART;
        sigaction(kSignals[i], &note, nullptr);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &before_[i], nullptr);
}

bool StopSignals::caught() const { return caughtSignal != 0; }

void StopSignals::dieOfCaughtSignal() const {
    const int signal = caughtSignal;
    if (signal == 0) return;
    std::fflush(nullptr);  // the default action writes out no buffered output
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
}

}  // namespace app
