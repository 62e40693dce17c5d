// bench_window: starts the windowed game under SDL's offscreen video driver
// and, in the same run, a minimal SDL2 + GLES program drawing one shader quad
// paced the same way, and reports for each: time from exec to the first
// presented frame, presents per second, repeated and dropped frames, CPU use
// while idle in the menu, and peak memory. Run by hand, never by ctest.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/sdl/steady_time.h"

namespace {

namespace fs = std::filesystem;

constexpr double kSplashMs = 6000;  // the game is idle in the menu from here on

const char* const kUsage =
    "usage: bench_window [--seconds N]\n"
    "  runs the windowed game and a minimal GLES program for N seconds each (default 30)\n";

struct Figures {
    double firstFrameMs = -1;
    double presentsPerSecond = 0;
    int repeated = 0, dropped = 0;
    double idleCores = 0;  // CPU seconds per second while idle
    double peakMb = 0;
};

double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    long long ticks = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stoll(field);  // utime + stime
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

double peakMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void sleepFor(double ms) { vx::sdl::sleepUntilMs(vx::sdl::steadyMs() + ms); }

Figures measure(const std::vector<std::string>& command, const fs::path& scratch, double seconds) {
    const fs::path log = scratch / "presents.txt";
    fs::remove(log);
    const double startMs = vx::sdl::steadyMs();
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("VX_PRESENT_LOG", log.c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Figures f;
    sleepFor(kSplashMs);
    const double idleStartMs = vx::sdl::steadyMs(), idleStartCpu = cpuSeconds(child);
    sleepFor(seconds * 1000 - kSplashMs);
    const double idleMs = vx::sdl::steadyMs() - idleStartMs;
    f.idleCores = (cpuSeconds(child) - idleStartCpu) / (idleMs / 1000);
    f.peakMb = peakMegabytes(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);

    std::ifstream presents(log);
    double at = 0, firstAt = -1, lastAt = 0;
    long long frame = 0, previous = -1;
    int count = 0;
    while (presents >> at >> frame) {
        if (firstAt < 0) {
            firstAt = at;
            f.firstFrameMs = at - startMs;
        } else if (at - firstAt > 1000) {  // past the start-up second, every present should show the next frame
            if (frame == previous) ++f.repeated;
            if (frame > previous + 1) f.dropped += int(frame - previous - 1);
        }
        previous = frame;
        lastAt = at;
        ++count;
    }
    if (count > 1) f.presentsPerSecond = (count - 1) / ((lastAt - firstAt) / 1000);
    return f;
}

void print(const char* name, const Figures& f) {
    std::printf("%-14s first frame %7.1f ms   %6.2f presents/s   repeated %3d   dropped %3d   idle %.3f cores   peak %6.1f MB\n",
                name, f.firstFrameMs, f.presentsPerSecond, f.repeated, f.dropped, f.idleCores, f.peakMb);
}

void verdict(const char* what, double ratio, double goal) {
    std::printf("  %-34s %5.2f (goal <= %.2f) %s\n", what, ratio, goal, ratio <= goal ? "ok" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 30;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--seconds" && i + 1 < argc && std::atof(argv[i + 1]) * 1000 > kSplashMs + 1000) {
            seconds = std::atof(argv[++i]);
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    const fs::path scratch = fs::temp_directory_path() / ("vx-bench-window-" + std::to_string(getpid()));
    fs::create_directories(scratch / "docs");
    const Figures game = measure({VX_GAME_BINARY, "--docs", (scratch / "docs").string()}, scratch, seconds);
    const Figures minimal = measure({VX_MINIMAL_BINARY}, scratch, seconds);
    fs::remove_all(scratch);
    std::printf("over %.0f s under SDL's offscreen driver:\n", seconds);
    print("game", game);
    print("minimal GLES", minimal);
    verdict("first frame, game / minimal:", game.firstFrameMs / minimal.firstFrameMs, 1.3);
    verdict("idle CPU, game / minimal:", game.idleCores / minimal.idleCores, 2.0);
    std::printf("  game presents/s %.2f with %d repeated, %d dropped (goal 60, none) %s\n", game.presentsPerSecond,
                game.repeated, game.dropped,
                game.presentsPerSecond > 59.5 && game.presentsPerSecond < 60.5 && game.repeated == 0 &&
                        game.dropped == 0
                    ? "ok"
                    : "MISSED");
    return 0;
}
