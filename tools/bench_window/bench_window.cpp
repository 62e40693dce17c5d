// bench_window: starts the windowed game under SDL's offscreen video driver
// and, in the same run, a minimal SDL2 + GLES program paced the same way,
// once drawing one shader quad and once one textured quad of the window's
// size, and reports for each: time from exec to the first presented frame,
// presents per second, repeated and dropped frames, CPU use while idle in the
// menu, and peak memory. The game's start is set against the shader quad's,
// both the median of several starts taken in turns, and its idle CPU against
// the textured quad, the least a frame showing a picture costs. Run by hand,
// never by ctest.
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/sdl/gl_window.h"
#include "backend/sdl/steady_time.h"
#include "tools/command_line.h"

namespace {

namespace fs = std::filesystem;

constexpr double kSplashMs = 6000;    // the game is idle in the menu from here on
constexpr double kStartRunMs = 1500;  // long enough for any first frame, even on a loaded machine

const char* const kUsage =
    "usage: bench_window [--seconds N] [--starts N]\n"
    "  runs the windowed game and a minimal GLES program (a shader quad, then a textured quad)\n"
    "  for N seconds each (default 30), after timing the first frame of the game and the shader\n"
    "  quad over --starts starts each, in turns (default 9); exits 1 when a figure misses its goal\n";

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

// One run of `command`, logging its presents to `log`: `whileRunning(pid)` is called
// once it has started, and the run ends (SIGTERM, which SDL turns into a quit) when
// that returns. Returns when the run started.
template <class WhileRunning>
double run(const std::vector<std::string>& command, const fs::path& log, WhileRunning&& whileRunning) {
    fs::remove(log);
    const double startMs = vx::sdl::steadyMs();
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("VX_PRESENT_LOG", log.c_str(), 1);
        // What the game tells its console is not the bench's report; diagnostics still show.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    whileRunning(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return startMs;
}

// The present log's lines: when each frame was presented, and which frame it showed.
void readPresents(const fs::path& log, double startMs, Figures& f) {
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
}

Figures measure(const std::vector<std::string>& command, const fs::path& scratch, double seconds) {
    const fs::path log = scratch / "presents.txt";
    Figures f;
    const double startMs = run(command, log, [&](pid_t child) {
        sleepFor(kSplashMs);
        const double idleStartMs = vx::sdl::steadyMs(), idleStartCpu = cpuSeconds(child);
        sleepFor(seconds * 1000 - kSplashMs);
        const double idleMs = vx::sdl::steadyMs() - idleStartMs;
        f.idleCores = (cpuSeconds(child) - idleStartCpu) / (idleMs / 1000);
        f.peakMb = peakMegabytes(child);
    });
    readPresents(log, startMs, f);
    return f;
}

double firstFrameMs(const std::vector<std::string>& command, const fs::path& scratch) {
    const fs::path log = scratch / "presents.txt";
    Figures f;
    readPresents(log, run(command, log, [](pid_t) { sleepFor(kStartRunMs); }), f);
    return f.firstFrameMs;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

void print(const char* name, const Figures& f) {
    std::printf(
        "%-14s first frame %7.1f ms   %6.2f presents/s   repeated %3d   dropped %3d   idle %.3f cores   peak %6.1f "
        "MB\n",
        name, f.firstFrameMs, f.presentsPerSecond, f.repeated, f.dropped, f.idleCores, f.peakMb);
}

// Prints the figure against its goal; returns whether it met it.
bool verdict(const char* what, double ratio, double goal) {
    const bool met = ratio >= 0 && ratio <= goal;
    std::printf("  %-34s %5.2f (goal <= %.2f) %s\n", what, ratio, goal, met ? "ok" : "MISSED");
    return met;
}

// Both programs open a phone-shaped window sized by the display SDL's offscreen driver reports.
void printWindowSize() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!vx::sdl::startVideo()) return;
    const vx::sdl::GlWindowOptions window = vx::sdl::phoneShapedWindow();
    std::printf("window %d x %d: nine by sixteen, nine tenths of the usable display height, at most 960\n",
                window.width, window.height);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 30, starts = 9;
    vx::tools::CommandLine line("bench_window", kUsage);
    // A run reaches the menu and idles there a second at least.
    line.wholeNumber("--seconds", seconds, int(kSplashMs / 1000) + 1).wholeNumber("--starts", starts, 1);
    if (const std::optional<int> status = line.read(argc, argv)) return *status;
    const fs::path scratch = fs::temp_directory_path() / ("vx-bench-window-" + std::to_string(getpid()));
    fs::create_directories(scratch / "docs");
    const std::vector<std::string> game = {VX_GAME_BINARY, "--docs", (scratch / "docs").string()};
    const std::vector<std::string> shaderQuad = {VX_MINIMAL_BINARY}, texturedQuad = {VX_MINIMAL_BINARY, "--textured"};

    std::vector<double> gameStarts, quadStarts;
    for (int i = 0; i < starts; ++i) {
        gameStarts.push_back(firstFrameMs(game, scratch));
        quadStarts.push_back(firstFrameMs(shaderQuad, scratch));
    }
    fs::remove_all(scratch / "docs");  // the long run starts from a fresh documents folder, as a first launch
    fs::create_directories(scratch / "docs");
    const Figures gameRun = measure(game, scratch, seconds);
    const Figures shaderRun = measure(shaderQuad, scratch, seconds);
    const Figures texturedRun = measure(texturedQuad, scratch, seconds);
    fs::remove_all(scratch);

    const double gameStart = median(gameStarts), quadStart = median(quadStarts);
    std::printf("first frame, median of %d starts in turns: game %.1f ms, shader quad %.1f ms\n", starts, gameStart,
                quadStart);
    printWindowSize();
    std::printf("over %d s under SDL's offscreen driver:\n", seconds);
    print("game", gameRun);
    print("shader quad", shaderRun);
    print("textured quad", texturedRun);
    bool allMet = verdict("first frame, game / shader quad:", gameStart / quadStart, 1.3);
    allMet = verdict("idle CPU, game / textured quad:", gameRun.idleCores / texturedRun.idleCores, 2.0) && allMet;
    std::printf("  %-34s %5.2f (no goal)\n", "idle CPU, game / shader quad:", gameRun.idleCores / shaderRun.idleCores);
    const bool steady = gameRun.presentsPerSecond > 59.5 && gameRun.presentsPerSecond < 60.5 && gameRun.repeated == 0 &&
                        gameRun.dropped == 0;
    std::printf("  game presents/s %.2f with %d repeated, %d dropped (goal 60, none) %s\n", gameRun.presentsPerSecond,
                gameRun.repeated, gameRun.dropped, steady ? "ok" : "MISSED");
    allMet = steady && allMet;
    std::printf("%s\n", allMet ? "every figure meets its goal" : "SOME FIGURE MISSED ITS GOAL");
    return allMet ? 0 : 1;
}
