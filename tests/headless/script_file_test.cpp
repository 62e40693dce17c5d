#include "backend/headless/script_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "backend/headless/runner.h"
#include "tests/support/temp_dir.h"

namespace vx::headless {
namespace {

std::string write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

struct Outcome {
    int status = 0;
    std::optional<std::uint64_t> startedAt;  // the frame the game started on, if it did
    std::uint64_t frame = 0;
    std::string err;
};

// Checks the file at `path`, then runs it if it passed, as the command does.
int checkAndRun(Engine& engine, const std::string& path, std::ostream& err, const std::function<void()>& start) {
    ScriptFile file(path);
    if (const int status = checkScriptFile(file, err); status != 0) return status;
    return runScriptFile(engine, file, {}, err, start);
}

// What the runner makes of the script at `path`.
Outcome runFile(const std::string& path) {
    Engine engine;
    Outcome result;
    std::ostringstream err;
    result.status = checkAndRun(engine, path, err, [&] { result.startedAt = engine.frame(); });
    result.frame = engine.frame();
    result.err = err.str();
    return result;
}

TEST(ScriptFile, RefusesWhatIsNotARegularFileInOneLineWithoutWaitingOnIt) {
    testsupport::TempDir dir;
    const std::string fifo = (dir.path / "no-writer").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = write(dir.path / "huge.script", "frames 1\n");
    std::filesystem::resize_file(huge, ScriptFile::kMaxBytes + 1);  // sparse: it costs the disk nothing
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {dir.path.string(), "is a directory, not a file"},
        {fifo, "is a FIFO, not a file"},                          // opening it for reading would wait for a writer
        {"/dev/zero", "is a character device, not a file"},       // reading it would never end
        {"/proc/self/mem", "cannot read script /proc/self/mem"},  // a regular file nothing can be read from
        {(dir.path / "missing").string(), "No such file or directory"},
        {huge, "is larger than the runner takes (1 GiB)"},
    };
    for (const auto& c : cases) {
        const Outcome result = runFile(c.path);
        EXPECT_EQ(result.status, 2) << c.path;
        EXPECT_FALSE(result.startedAt) << c.path;
        EXPECT_NE(result.err.find(c.path), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.why), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

TEST(ScriptFile, ChecksEveryLineBeforeTheGameStarts) {
    testsupport::TempDir dir;
    const struct {
        const char* text;
        const char* err;
    } cases[] = {
        {"frames 5\nwait 1e300\n", "line 2: wait needs a time in ms"},
        {"frames 5\n\nawait Levels.Level1 1e12\n", "line 3: await needs a scene name"},
        {"frames 5\nframes 1\nwait 5x", "line 3: "},  // the last line needs no '\n'
        {"\xEF\xBB\xBF"
         "frames 1\n"
         "\xEF\xBB\xBF"
         "frames 1\n",
         "line 2: unknown command"},
    };
    for (const auto& c : cases) {
        const Outcome result = runFile(write(dir.path / "bad.script", c.text));
        EXPECT_EQ(result.status, 2) << c.text;
        EXPECT_FALSE(result.startedAt) << c.text;
        EXPECT_EQ(result.frame, 0u) << c.text;
        EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << result.err;
    }
}

TEST(ScriptFile, RefusesALineLongerThanTheRunnerTakesByItsNumber) {
    testsupport::TempDir dir;
    const std::string text = "frames 1\nsnapshot " + std::string(ScriptFile::kMaxLineBytes, 'x') + "\n";
    const Outcome result = runFile(write(dir.path / "long.script", text));
    EXPECT_EQ(result.status, 2);
    EXPECT_FALSE(result.startedAt);
    EXPECT_EQ(result.err, "line 2: longer than 65536 bytes\n");
}

TEST(ScriptFile, RunsTheScriptLineByLineAfterTheStart) {
    testsupport::TempDir dir;
    // A byte-order mark opening the script is no command; the last line needs no '\n'.
    const Outcome result = runFile(write(dir.path / "good.script", "\xEF\xBB\xBF# notes\r\nframes 3\r\n\nwait 100"));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.startedAt, 0u);
    EXPECT_EQ(result.frame, 9u);
    EXPECT_EQ(result.err, "");
}

// The runner's status on the script at `path` when the process may use at most `bytes` of address space;
// 3 when the limit cannot be set.
int runWithinAddressSpace(rlim_t bytes, const std::string& path) {
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_AS, &limit) != 0) return 3;
    Engine engine;
    std::ostringstream err;
    return checkAndRun(engine, path, err, [] {});
}

TEST(ScriptFile, ALongScriptRunsInTheMemoryOfAShortOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory needs more address space than the limit";
#endif
    testsupport::TempDir dir;
    const std::string path = (dir.path / "long.script").string();
    {
        std::ofstream out(path);
        for (int i = 0; i < 4'444'444; ++i) out << "frames 0\n";  // 40 MB
    }
    // Held whole, these lines took gigabytes; read a line at a time they fit easily in 300 MB of address space.
    EXPECT_EXIT(std::_Exit(runWithinAddressSpace(rlim_t(300) << 20, path)), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vx::headless
