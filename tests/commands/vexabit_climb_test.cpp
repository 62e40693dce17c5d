// vexabit-climb through the real binary: what its runner refuses, what a
// failed write leaves, what a signal cleans up, and what it tells a newcomer.
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "tests/commands/command_run.h"
#include "tests/support/temp_dir.h"

namespace commandtest {
namespace {

namespace fs = std::filesystem;

// A script in a folder of its own, run with --docs elsewhere so that the folder holds only what the
// script writes; stdout and stderr go to a third.
class VexabitClimb : public ::testing::Test {
protected:
    fs::path script(const std::string& text) const {
        const fs::path path = work_.path / "run.script";
        writeFile(path, text);
        return path;
    }
    Launch headless(const fs::path& script, std::vector<std::string> more = {}) const {
        Launch launch;
        launch.args = {"--headless", "--script", script.string(), "--docs", docs_.path.string()};
        launch.args.insert(launch.args.end(), more.begin(), more.end());
        launch.workDir = work_.path;
        return launch;
    }
    std::set<std::string> filesInWork() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(work_.path)) names.insert(entry.path().filename().string());
        return names;
    }

    testsupport::TempDir work_, docs_, logs_;
};

TEST_F(VexabitClimb, RefusesASnapshotOrPictureOntoWhatIsNotARegularFileAtOnceAndLeavesItBe) {
    const fs::path fifo = work_.path / "no-reader", folder = work_.path / "folder", device = work_.path / "full";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder);
    // A device node of our own, as /dev/full is: a regression then removes nothing of the system's.
    // Without the right to make one, /dev/full itself, which only root could remove.
    const bool ownDevice = mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    const fs::path full = ownDevice ? device : fs::path("/dev/full");
    if (!ownDevice && geteuid() == 0) GTEST_SKIP() << "root here, and no device node of our own can be made";
    const struct {
        fs::path target;
        const char* kind;
        fs::file_type type;
    } targets[] = {
        {fifo, "a FIFO", fs::file_type::fifo},  // opening it to write would wait for a reader for ever
        {folder, "a directory", fs::file_type::directory},
        {full, "a character device", fs::file_type::character},
    };
    for (const char* command : {"snapshot", "picture"}) {
        for (const auto& t : targets) {
            SCOPED_TRACE(std::string(command) + " " + t.target.string());
            CommandRun run(headless(script("frames 1\n" + std::string(command) + " " + t.target.string() + "\n")),
                           logs_.path);
            EXPECT_EQ(exitCode(run.finish()), 2);
            EXPECT_EQ(run.err(), "line 2: cannot write " + std::string(command) + " " + t.target.string() + ": it is " +
                                     t.kind + ", not a file\n");
            EXPECT_EQ(fs::symlink_status(t.target).type(), t.type);
        }
    }
    EXPECT_EQ(filesInWork(), (std::set<std::string>{"folder", "full", "no-reader", "run.script"}));
}

TEST_F(VexabitClimb, AFailedWriteLeavesTheFileThatWasThereAndNothingBesideIt) {
    const fs::path target = work_.path / "out";
    const struct {
        const char* command;
        std::optional<long> fileSizeLimit;  // a full file system, as far as the writer can tell
        const char* starts;                 // the file after the run
    } cases[] = {
        {"snapshot", 1024, "old"},
        {"picture", 1024, "old"},
        {"snapshot", std::nullopt, "{"},
        {"picture", std::nullopt, "\x89PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.fileSizeLimit ? " over the limit" : ""));
        writeFile(target, "old");
        fs::permissions(target, fs::perms(0640));
        Launch launch = headless(script("frames 1\n" + std::string(c.command) + " out\n"));
        launch.fileSizeLimit = c.fileSizeLimit;
        CommandRun run(launch, logs_.path);
        const int status = exitCode(run.finish());
        const std::string err = run.err();
        if (c.fileSizeLimit) {
            EXPECT_EQ(status, 2);
            EXPECT_NE(err.find("line 2: cannot write " + std::string(c.command) + " out"), std::string::npos) << err;
        } else {
            EXPECT_EQ(status, 0) << err;
        }
        EXPECT_EQ(readFile(target).rfind(c.starts, 0), 0u);
        EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640)) << "a replaced file keeps its mode";
        EXPECT_EQ(filesInWork(), (std::set<std::string>{"out", "run.script"}));
    }
}

TEST_F(VexabitClimb, RefusesAFileNameWithANulByItsLineAndShowsControlBytesEscaped) {
    using namespace std::string_literals;
    const struct {
        std::string script, err;
    } cases[] = {
        // The system would stop at the NUL and write `a`.
        {"frames 1\nsnapshot a\0b.json\n"s, "line 2: snapshot needs a file name without NUL bytes\n"},
        {"picture a\0b.png\n"s, "line 1: picture needs a file name without NUL bytes\n"},
        {"key down a\0b\x7f\n"s,
         "line 1: unknown key 'a\\x00b\\x7f' (keys: left, right, up, down, escape, back, space, return, tab, "
         "backspace, a to z, 0 to 9)\n"},
        {"\x1b[2J\n"s, "line 1: unknown command '\\x1b[2J'\n"},
        {"snapshot no-folder/a\x7f\xc2\x9b.json\n"s,
         "line 1: cannot write snapshot no-folder/a\\x7f\\xc2\\x9b.json: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        CommandRun run(headless(script(c.script)), logs_.path);
        EXPECT_EQ(exitCode(run.finish()), 2);
        EXPECT_EQ(run.err(), c.err);
        EXPECT_EQ(filesInWork(), std::set<std::string>{"run.script"});
    }
}

TEST_F(VexabitClimb, TakesEverySeedOfSixtyFourBits) {
    const struct {
        const char* seed;
        int status;
    } cases[] = {
        {"0", 0},  {"18446744073709551615", 0}, {"18446744073709551616", 2}, {"99999999999999999999", 2}, {"-1", 2},
        {"+1", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        CommandRun run(headless(script("frames 1\n"), {"--seed", c.seed}), logs_.path);
        EXPECT_EQ(exitCode(run.finish()), c.status);
        if (c.status == 2) {
            const std::string said = "--seed needs a whole number from 0 to 18446744073709551615\nusage:";
            EXPECT_EQ(run.err().rfind(said, 0), 0u) << run.err();
        }
    }
}

TEST_F(VexabitClimb, WithNoDisplayNamesACommandThatRunsFromTheCheckoutAsItStands) {
    Launch launch;
    launch.args = {"--docs", docs_.path.string()};
    launch.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    launch.setEnv = {"SDL_VIDEODRIVER=x11"};
    CommandRun run(launch, logs_.path);
    EXPECT_EQ(exitCode(run.finish()), 1);
    EXPECT_NE(run.err().find("run `./play --headless --script FILE` from the checkout's top instead"),
              std::string::npos)
        << run.err();
    const char* source = std::getenv("VX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(access((fs::path(source) / "play").c_str(), X_OK), 0);
}

// Every folder the runner makes as its temporary documents folder, by the id of the process that made it:
// made and removed within one run, a folder is still seen.
class TemporaryFolders {
public:
    TemporaryFolders() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const fs::path& root : {fs::path("/dev/shm"), fs::temp_directory_path()})
            if (fs::is_directory(root)) inotify_add_watch(fd_, root.c_str(), IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
    }
    ~TemporaryFolders() { close(fd_); }
    TemporaryFolders(const TemporaryFolders&) = delete;
    TemporaryFolders& operator=(const TemporaryFolders&) = delete;

    bool madeBy(pid_t pid) {
        const std::string name = "vx-docs-" + std::to_string(pid);
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                const std::string made = event->len ? event->name : "";
                if (made == name || made.rfind(name + "-", 0) == 0) seen_ = true;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return seen_;
    }

private:
    int fd_;
    bool seen_ = false;
};

TEST_F(VexabitClimb, AScriptThatCannotRunMakesAndNamesNoFolder) {
    const struct {
        std::string script;  // empty: none at all
        int status;
        std::string err;
    } cases[] = {
        {"", 2, "cannot read script " + (work_.path / "missing.script").string() + ": No such file or directory\n"},
        {"frames 1\nframes x\n", 2, "line 2: frames needs a whole number (0 to 100000000)\n"},
        {"frames 1\n", 0, ""},  // the one that runs: the watch sees its folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        Launch launch;
        const fs::path path = c.script.empty() ? work_.path / "missing.script" : script(c.script);
        launch.args = {"--headless", "--script", path.string()};
        TemporaryFolders folders;
        CommandRun run(launch, logs_.path);
        EXPECT_EQ(exitCode(run.finish()), c.status);
        if (c.status == 0) {
            EXPECT_TRUE(folders.madeBy(run.pid()));
            EXPECT_NE(run.err().find("no --docs given: saving into the temporary directory "), std::string::npos);
        } else {
            EXPECT_FALSE(folders.madeBy(run.pid()));
            EXPECT_EQ(run.err(), c.err);
        }
    }
}

TEST_F(VexabitClimb, AScriptThatChangesWhileItRunsStopsWithALineSayingSo) {
    // The run is stopped as soon as it has written `started`, with many frames still to go in the part of the
    // script it has read; the script changes then, and the run goes on.
    const std::string head = "frames 1\nsnapshot started\nframes 2000000\n", tail = "snapshot tail\n";
    std::string padding;
    while (padding.size() < 70'000) padding += "# more than a buffer's worth of script\n";
    const struct {
        const char* name;
        std::string text;
        std::function<void(const fs::path&)> change;
        std::string firstNotRun;  // the line the message names, where the test can tell
        bool tailRuns;            // in the part read before the change
    } cases[] = {
        {"unchanged", head + padding + tail, [](const fs::path&) {}, "", true},
        {"a line appended", head + tail, [](const fs::path& p) { writeFile(p, readFile(p) + "snapshot more\n"); },
         "5\n", true},
        {"cut short", head + padding + tail, [](const fs::path& p) { fs::resize_file(p, 66'000); }, "", false},
        {"a checked line rewritten", head + padding + tail,
         [](const fs::path& p) {
             std::string text = readFile(p);
             text.replace(text.rfind("tail"), 4, "evil");
             writeFile(p, text);
         },
         "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = script(c.text);
        CommandRun run(headless(path), logs_.path);
        ASSERT_TRUE(waitFor([&] { return fs::exists(work_.path / "started"); })) << run.err();
        run.signal(SIGSTOP);
        c.change(path);
        run.signal(SIGCONT);
        const int status = exitCode(run.finish());
        if (c.name == std::string("unchanged")) {
            EXPECT_EQ(status, 0) << run.err();
        } else {
            EXPECT_EQ(status, 2);
            const std::string said = "script " + path.string() + " changed while it ran; stopped before line ";
            EXPECT_EQ(run.err().rfind(said + c.firstNotRun, 0), 0u) << run.err();
        }
        std::set<std::string> written = {"run.script", "started"};
        if (c.tailRuns) written.insert("tail");
        EXPECT_EQ(filesInWork(), written);
        for (const char* made : {"started", "tail"}) fs::remove(work_.path / made);
    }
}

// The folder a run without --docs names as its documents folder.
fs::path folderNamedIn(const std::string& err) {
    const std::string before = "saving into the temporary directory ", after = ", removed at exit";
    const std::size_t start = err.find(before);
    if (start == std::string::npos) return {};
    const std::size_t from = start + before.size();
    return err.substr(from, err.find(after, from) - from);
}

TEST_F(VexabitClimb, ASignalRemovesTheTemporaryDocumentsFolderAndEndsTheRunAsThatSignal) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        Launch launch;
        launch.args = {"--headless", "--script",
                       script("await menu 6000\npicture shown.png\nsnapshot started\nframes 100000000\n").string()};
        launch.workDir = work_.path;
        CommandRun run(launch, logs_.path);
        // Once `started` is there, the menu has saved into the folder and the long stretch of frames runs. The
        // picture before it has started SDL, which must not take the signals over.
        ASSERT_TRUE(waitFor([&] { return fs::exists(work_.path / "started"); })) << run.err();
        const fs::path folder = folderNamedIn(run.err());
        ASSERT_TRUE(fs::is_directory(folder)) << run.err();
        EXPECT_FALSE(fs::is_empty(folder));
        run.signal(sig);
        const int status = run.finish();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "wait status " << status;
        EXPECT_FALSE(fs::exists(folder));
        for (const char* made : {"started", "shown.png"}) fs::remove(work_.path / made);
    }
}

}  // namespace
}  // namespace commandtest
