// Times the engine's whole frame against a bare Box2D step of the same bodies.
// Run it by hand (it is no test): build/<dir>/tools/bench. Exits 1 when the
// frame misses its goal.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bare_box2d.h"
#include "engine_frame.h"
#include "our_world.h"
#include "tools/command_line.h"

namespace {

constexpr const char* kUsage =
    "usage: bench\n"
    "  times the engine's full frame and its physics against a bare Box2D step of the same bodies;\n"
    "  exits 1 when the full frame costs more than 1.5 bare steps\n";

constexpr int kWarmupFrames = 600;  // past the first bounces and tween restarts
constexpr int kSamples = 400, kFramesPerSample = 25;
// What the engine may add to the physics it runs: its clock, timers, tweens and display bookkeeping.
constexpr double kGoalRatio = 1.5;

struct Series {
    const char* label;
    std::vector<double> microsPerFrame;
    double median() {
        auto mid = microsPerFrame.begin() + microsPerFrame.size() / 2;
        std::nth_element(microsPerFrame.begin(), mid, microsPerFrame.end());
        return *mid;
    }
};

template <class World>
double timeFrames(World& world) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerSample; ++i) world.frame();
    std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kFramesPerSample;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = vx::tools::CommandLine("bench", kUsage).read(argc, argv)) return *status;
    bench::BareBox2d bare;
    bench::OurPhysics ours;
    bench::EngineFrame full;
    for (int i = 0; i < kWarmupFrames; ++i) bare.frame(), ours.frame(), full.frame();

    // Interleaved, so a slow patch of the machine hits all three alike.
    Series bareSeries{"bare Box2D step", {}}, oursSeries{"physics through our API", {}},
        fullSeries{"engine full frame", {}};
    for (int s = 0; s < kSamples; ++s) {
        bareSeries.microsPerFrame.push_back(timeFrames(bare));
        oursSeries.microsPerFrame.push_back(timeFrames(ours));
        fullSeries.microsPerFrame.push_back(timeFrames(full));
    }
    bench::EngineFrame::Census c = full.census();
    std::printf("world: %zu bodies, %zu running tweens, %zu timers, %zu display objects\n", c.bodies, c.tweens,
                c.timers, c.displayObjects);
    double base = bareSeries.median();
    std::printf("%-26s %8.2f us/frame (median of %d x %d frames)\n", bareSeries.label, base, kSamples,
                kFramesPerSample);
    for (Series* s : {&oursSeries, &fullSeries})
        std::printf("%-26s %8.2f us/frame  %.2fx bare\n", s->label, s->median(), s->median() / base);
    double ratio = fullSeries.median() / base;
    const bool met = ratio <= kGoalRatio;
    std::printf("full frame / bare step: %.2fx (goal <= %.1fx): %s\n", ratio, kGoalRatio, met ? "ok" : "MISSED");
    return met ? 0 : 1;
}
