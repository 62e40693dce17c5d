// The real vexabit-climb binary run as a person runs it, for the command's
// tests: its arguments, a clean environment of signals, its output and its
// exit status, with a bound on how long a run may take.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace commandtest {

struct Launch {
    std::vector<std::string> args;      // after the command's own name
    std::vector<std::string> unsetEnv;  // variables the run does not see
    std::vector<std::string> setEnv;    // NAME=VALUE
    std::optional<long> fileSizeLimit;  // bytes, as `ulimit -f` sets it
    std::filesystem::path workDir = ".";
};

class CommandRun {
public:
    // Starts the command; its stdout and stderr go to files of their own in `outputDir`.
    CommandRun(const Launch& launch, const std::filesystem::path& outputDir);
    ~CommandRun();  // kills a run still going
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;

    pid_t pid() const { return pid_; }
    void signal(int signal) const;
    // What the run has written to stderr so far.
    std::string err() const;
    std::string out() const;
    // Waits for the end, at most `seconds`; a run still going then is killed and fails the test.
    // Returns the wait status (WIFEXITED, WTERMSIG, ...).
    int finish(int seconds = 120);

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    std::filesystem::path outFile_, errFile_;
};

// The exit status of a run that ended by itself, or -1 when a signal ended it.
int exitCode(int waitStatus);

// Polls `ready` every millisecond for at most `seconds`; whether it came true.
bool waitFor(const std::function<bool()>& ready, int seconds = 120);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace commandtest
