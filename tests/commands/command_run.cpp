/*
 * Runs the game's executable as a child process for the tests, with its output going to two files
 * that can be read while it runs. The constructor launches it, signal() reaches it, finish() waits
 * for the end and returns the raw wait status for exitCode() to decode, and the destructor kills
 * and reaps a child that finish() did not collect. ended_ records that the process has been
 * reaped.
 */
#include "tests/commands/command_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

extern char** environ;

namespace commandtest {
namespace {

std::vector<std::string> environment(const Launch& launch) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool dropped = false;
        for (const std::string& unset : launch.unsetEnv) dropped |= name == unset;
        // A replaced name is dropped here and added back below, so it does not appear twice: with
        // HOME=/a set, an inherited HOME=/b is left out.
        for (const std::string& set : launch.setEnv) dropped |= name == set.substr(0, set.find('='));
        if (!dropped) env.push_back(text);
    }
    env.insert(env.end(), launch.setEnv.begin(), launch.setEnv.end());
    return env;
}

// A new file of its own in `dir`, open for writing.
int newFile(const std::filesystem::path& dir, const char* suffix, std::filesystem::path& made) {
    std::string pattern = (dir / (std::string("command-XXXXXX") + suffix)).string();
    // mkostemps() writes the chosen name over the six X's, so pattern holds the real path only
    // after this call.
    const int fd = ::mkostemps(pattern.data(), int(std::strlen(suffix)), O_CLOEXEC);
    made = pattern;
    return fd;
}

// The list points into the strings, which must outlive it unchanged; execve() needs the null at
// the end.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (std::string& s : strings) list.push_back(s.data());
    list.push_back(nullptr);
    return list;
}

}  // namespace

CommandRun::CommandRun(const Launch& launch, const std::filesystem::path& outputDir) {
    std::vector<std::string> argv = {VX_BIN_vexabit_climb};
    argv.insert(argv.end(), launch.args.begin(), launch.args.end());
    std::vector<std::string> env = environment(launch);
    std::vector<char*> argvList = pointers(argv), envList = pointers(env);
    const std::string workDir = launch.workDir.string();
    // Everything the child needs is ready before the fork: after it, only calls that are safe there.
    const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // These descriptors are close-on-exec, but dup2() makes copies without that flag, so the
    // command keeps them only as 0, 1 and 2.
    const int out = newFile(outputDir, ".out", outFile_);
    const int err = newFile(outputDir, ".err", errFile_);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // As from a terminal: whatever the test runner ignores or blocks, the command sees the defaults.
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ, SIGPIPE}) ::signal(s, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // The limit survives execve() and covers the two output files as well; a write past it
        // raises SIGXFSZ, set back to its default above.
        if (launch.fileSizeLimit) {
            const rlimit limit{rlim_t(*launch.fileSizeLimit), rlim_t(*launch.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        // Exit code 126 tells a bad working directory from 127, a program that could not be
        // started.
        if (::chdir(workDir.c_str()) != 0) ::_exit(126);
        ::execve(argvList[0], argvList.data(), envList.data());
        ::_exit(127);
    }
    for (int fd : {in, out, err}) ::close(fd);
    EXPECT_GT(pid_, 0) << "cannot start " << VX_BIN_vexabit_climb;
}

CommandRun::~CommandRun() {
    // Once reaped, the pid may belong to another process and must not be killed.
    if (pid_ <= 0 || ended_) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

void CommandRun::signal(int signal) const { ::kill(pid_, signal); }

std::string CommandRun::err() const { return readFile(errFile_); }
std::string CommandRun::out() const { return readFile(outFile_); }

int CommandRun::finish(int seconds) {
    int status = 0;
    // With WNOHANG, waitpid() returns 0 while the child runs and its pid when it reaps it.
    const bool ended = waitFor([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, seconds);
    if (!ended) {
        ADD_FAILURE() << "the command still ran after " << seconds << " s; its stderr:\n" << err();
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
    }
    ended_ = true;
    return status;
}

// A command ended by a signal gives -1, as after the kill on a timeout in finish().
int exitCode(int waitStatus) { return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1; }

bool waitFor(const std::function<bool()>& ready, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!ready()) {
        // Checked only after ready() has failed, so even 0 seconds gives one try.
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A file that is missing or cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are handed over before
    // the return; earlier content is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace commandtest
